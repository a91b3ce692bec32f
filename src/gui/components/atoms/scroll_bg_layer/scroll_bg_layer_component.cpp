/*
 * Registers the view with the scroll background layer props pass instead of the plain view props,
 * and with its own drawer. Only the colour is set here, because the rectangle comes from the
 * parent.
 */
#include "gui/components/atoms/scroll_bg_layer/scroll_bg_layer_component.hpp"

#include "gui/dom/node_storage.hpp"
#include "gui/drawer/drawer.hpp"

ScrollBgLayerComponent::ScrollBgLayerComponent(kiv::gui::MOD mod, std::uint8_t r, std::uint8_t g,
                                               std::uint8_t b, std::uint8_t a)
    : Component(mod, false), view(kiv::gui::makeView<kiv::gui::ScrollBgLayer<std::nullptr_t>>()) {
    context->addScrollBgLayerProps(view.get());
    context->addDrawer(view.get(), this->mod.drawer->scrollBgLayer());
    view->set_own_color(r, g, b, a);
}

ScrollBgLayerComponent::ScrollBgLayerComponent(const ScrollBgLayerComponent& other) = default;

ScrollBgLayerComponent& ScrollBgLayerComponent::operator=(const ScrollBgLayerComponent& other) =
    default;

ScrollBgLayerComponent::~ScrollBgLayerComponent() = default;
