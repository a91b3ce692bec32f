/*
 * Pairs a tooltip with an item: the constructor builds the HoverComponent from the tooltip
 * settings, and configure attaches it to this node, then attaches the item generator's node beside
 * it rather than inside it.
 */
#include "gui/components/molecules/item/hover_item_component.hpp"

HoverItemComponent::HoverItemComponent(kiv::gui::MOD mod, std::string text, unsigned size,
                                       unsigned char r, unsigned char g, unsigned char b,
                                       unsigned char a, unsigned char tr, unsigned char tg,
                                       unsigned char tb, kiv::gui::hover::POS pos,
                                       std::function<std::weak_ptr<kiv::gui::DOM>()> item)
    : Component(mod, false),
      hover(std::make_unique<HoverComponent>(mod, std::move(text), size, r, g, b, a, tr, tg, tb,
                                             pos)),
      item(std::move(item)) {}

HoverItemComponent::HoverItemComponent(const HoverItemComponent& other) = default;

HoverItemComponent& HoverItemComponent::operator=(const HoverItemComponent& other) = default;

// Drops the generator first and the tooltip second, both before the Component base destructor
// runs.
HoverItemComponent::~HoverItemComponent() {
    item = nullptr;
    hover.reset();
}

void HoverItemComponent::configure() {
    append_child(hover.get());
    append_dom(item());
}
