/*
 * Wraps a generated child in a click area: the constructor builds the ClickComponent from the
 * action, and configure attaches that area to this node and the generator's node inside it.
 */
#include "gui/components/molecules/item/click_item_component.hpp"

ClickItemComponent::ClickItemComponent(kiv::gui::MOD mod, std::function<void()> on_click,
                                       ChildGenerator item)
    : Component(mod, false),
      click(std::make_unique<ClickComponent>(this->mod, std::move(on_click))),
      item(std::move(item)) {}

ClickItemComponent::ClickItemComponent(const ClickItemComponent& other) = default;

ClickItemComponent& ClickItemComponent::operator=(const ClickItemComponent& other) = default;

ClickItemComponent::~ClickItemComponent() = default;

void ClickItemComponent::configure() {
    append_child(click.get());
    // The generator is called on every configure, so each call builds a fresh node.
    click->append_dom(item());
}
