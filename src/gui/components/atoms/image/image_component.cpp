/*
 * Sets the picture name, then registers the image view for the props pass, drawing and capturing.
 * The setters below only write view fields, which those passes read later.
 */
#include "gui/components/atoms/image/image_component.hpp"

#include "gui/capturer/capturer.hpp"
#include "gui/dom/node_storage.hpp"
#include "gui/drawer/drawer.hpp"

ImageComponent::ImageComponent(kiv::gui::MOD mod, std::string file)
    : Component(mod, false), view(kiv::gui::makeView<kiv::gui::Image<std::nullptr_t>>()) {
    view->file = std::move(file);
    context->addViewProps(view.get());
    context->addDrawer(view.get(), this->mod.drawer->image());
    context->addCapturer(view.get(), this->mod.capturer->image());
}

ImageComponent::ImageComponent(const ImageComponent& other) = default;

ImageComponent& ImageComponent::operator=(const ImageComponent& other) = default;

ImageComponent::~ImageComponent() = default;

// Only writes the view. Inside a capture in mode ON, the owner calls recapture() so the new tint
// gets painted.
void ImageComponent::set_color(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    view->color_r = r;
    view->color_g = g;
    view->color_b = b;
}

// Stored as given. Scaling by the inherited scale is left to the layout, not done here.
void ImageComponent::set_position(std::int32_t x, std::int32_t y) {
    view->rel_x = x;
    view->rel_y = y;
}
