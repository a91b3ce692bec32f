#include "gui/components/atoms/scroll_bg_layer/scroll_bg_layer_component.hpp"

#include "gui/drawer/drawer.hpp"

ScrollBgLayerComponent::ScrollBgLayerComponent(kiv::gui::MOD mod, std::uint8_t r, std::uint8_t g,
                                               std::uint8_t b, std::uint8_t a)
    : Component(mod, false), view(std::make_shared<kiv::gui::ScrollBgLayer<std::nullptr_t>>()) {
    context->addScrollBgLayerProps(view.get());
    context->addDrawer(view.get(), this->mod.drawer->scrollBgLayer());
    view->r = r;
    view->g = g;
    view->b = b;
    view->a = a;
    view->inherit_r = false;
    view->inherit_g = false;
    view->inherit_b = false;
    view->inherit_a = false;
}

ScrollBgLayerComponent::ScrollBgLayerComponent(const ScrollBgLayerComponent& other)
    : Component(other), view(other.view) {}

ScrollBgLayerComponent& ScrollBgLayerComponent::operator=(const ScrollBgLayerComponent& other) {
    Component::operator=(other);
    view = other.view;
    return *this;
}

ScrollBgLayerComponent::~ScrollBgLayerComponent() = default;
