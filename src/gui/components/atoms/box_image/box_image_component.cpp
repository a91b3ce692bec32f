/*
 * Builds an outer box, an inner box and an image component in the constructor. In configure it
 * links them into a chain from this node down to the picture. The short constructor passes the
 * outer box's size, colour and anchor a second time for the inner box. The destructor releases the
 * parts innermost first, the reverse of the order they are linked.
 */
#include "gui/components/atoms/box_image/box_image_component.hpp"

BoxImageComponent::BoxImageComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h,
                                     unsigned char r, unsigned char g, unsigned char b,
                                     unsigned char a, kiv::gui::box::POS pos, unsigned int w2,
                                     unsigned int h2, unsigned char r2, unsigned char g2,
                                     unsigned char b2, unsigned char a2, kiv::gui::box::POS pos2,
                                     std::string file)
    : Component(mod, false),
      outer_box(std::make_unique<BoxComponent>(mod, w, h, r, g, b, a, pos)),
      inner_box(std::make_unique<BoxComponent>(mod, w2, h2, r2, g2, b2, a2, pos2)),
      image(std::make_unique<ImageComponent>(mod, std::move(file))) {}

BoxImageComponent::BoxImageComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h,
                                     unsigned char r, unsigned char g, unsigned char b,
                                     unsigned char a, kiv::gui::box::POS pos, std::string file)
    : BoxImageComponent(mod, w, h, r, g, b, a, pos, w, h, r, g, b, a, pos, std::move(file)) {}

BoxImageComponent::BoxImageComponent(const BoxImageComponent& other) = default;

BoxImageComponent& BoxImageComponent::operator=(const BoxImageComponent& other) = default;

BoxImageComponent::~BoxImageComponent() {
    image.reset();
    inner_box.reset();
    outer_box.reset();
}

void BoxImageComponent::configure() {
    // The outer box is attached before anything is appended into it, as owners of a box must do.
    append_child(outer_box.get());
    // The picture goes in first, so anything added through `append` lands after it inside the
    // inner box.
    outer_box->append_child(inner_box.get());
    inner_box->append_child(image.get());
}
