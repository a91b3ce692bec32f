/*
 * Centres a single-line text in a box. An outer box placed at the given anchor holds an inner box
 * exactly one text size high, anchored at the centre, and that inner box holds the text.
 */
#include "gui/components/atoms/box_text/box_text_component.hpp"

#include <algorithm>

BoxTextComponent::BoxTextComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h,
                                   unsigned char r, unsigned char g, unsigned char b,
                                   unsigned char a, kiv::gui::box::POS pos, bool editable,
                                   std::string text, unsigned int size, unsigned char text_r,
                                   unsigned char text_g, unsigned char text_b)
    : Component(mod, false) {
    // never lower than one line of text
    const unsigned int box_height = std::max(h, size);
    this->text = std::make_unique<TextComponent>(mod, editable, std::move(text), size, text_r,
                                                 text_g, text_b);
    // The inner box is `size` high whatever h is. With h 40 and size 16, the centre anchor puts it
    // at 40/2 - 16/2 = 12 pixels below the outer box's top.
    inner_box = std::make_unique<BoxComponent>(mod, w, size, r, g, b, a, kiv::gui::box::CENTER);
    outer_box = std::make_unique<BoxComponent>(mod, w, box_height, r, g, b, a, pos);
}

BoxTextComponent::BoxTextComponent(const BoxTextComponent& other) = default;

BoxTextComponent& BoxTextComponent::operator=(const BoxTextComponent& other) = default;

BoxTextComponent::~BoxTextComponent() {
    outer_box.reset();
    inner_box.reset();
    text.reset();
}

void BoxTextComponent::configure() {
    // Links node -> outer box -> inner box -> text, attaching each box before anything is appended
    // into it.
    append_child(outer_box.get());
    outer_box->append_child(inner_box.get());
    inner_box->append_child(text.get());
}
