/*
 * Wraps a generated node in a box. The box is made in the constructor, but the node is produced by
 * calling `item` only in configure, after the box was attached.
 */
#include "gui/components/atoms/box_item/box_item_component.hpp"

BoxItemComponent::BoxItemComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h,
                                   unsigned char r, unsigned char g, unsigned char b,
                                   unsigned char a, kiv::gui::box::POS pos,
                                   std::function<std::weak_ptr<kiv::gui::DOM>()> item)
    : Component(mod, false), box(), item(std::move(item)) {
    box = std::make_unique<BoxComponent>(mod, w, h, r, g, b, a, pos);
}

BoxItemComponent::BoxItemComponent(const BoxItemComponent& other) = default;

BoxItemComponent& BoxItemComponent::operator=(const BoxItemComponent& other) = default;

BoxItemComponent::~BoxItemComponent() {
    // The generator is dropped before the box its node is appended into.
    item = nullptr;
    box.reset();
}

void BoxItemComponent::configure() {
    append_child(box.get());
    box->append_dom(item());
}
