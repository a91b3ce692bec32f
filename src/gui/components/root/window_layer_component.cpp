#include "gui/components/root/window_layer_component.hpp"

WindowLayerComponent::WindowLayerComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h,
                                           unsigned char r, unsigned char g, unsigned char b,
                                           unsigned char a, ChildGenerator content)
    : Component(mod, false), content(std::move(content)) {
    window = std::make_unique<WindowComponent>(this->mod, w, h, r, g, b, a);
    bg_layer = std::make_unique<WindowBgLayerComponent>(this->mod);
}

WindowLayerComponent::WindowLayerComponent(const WindowLayerComponent& other) = default;

WindowLayerComponent& WindowLayerComponent::operator=(const WindowLayerComponent& other) = default;

WindowLayerComponent::~WindowLayerComponent() = default;

void WindowLayerComponent::configure() {
    append_child(window.get());
    // The window's own configure attaches nothing: the layer hangs the background layer
    // under the window and the content under the background layer.
    window->append_child(bg_layer.get());
    bg_layer->append_dom(content());
}
