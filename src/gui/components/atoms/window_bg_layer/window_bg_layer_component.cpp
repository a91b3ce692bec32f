/*
 * Builds a layer marker: a plain view whose draw layer is fixed at 9, with only the generic props
 * update and no drawer.
 */
#include "gui/components/atoms/window_bg_layer/window_bg_layer_component.hpp"

#include "gui/dom/node_storage.hpp"

WindowBgLayerComponent::WindowBgLayerComponent(kiv::gui::MOD mod)
    : Component(mod, false), view(kiv::gui::makeView<kiv::gui::View<std::nullptr_t>>()) {
    // Cleared so the layer set below is kept instead of the parent's.
    view->inherit_layer = false;
    view->layer = 9;
    context->addViewProps(view.get());
}

WindowBgLayerComponent::WindowBgLayerComponent(const WindowBgLayerComponent& other) = default;

WindowBgLayerComponent& WindowBgLayerComponent::operator=(const WindowBgLayerComponent& other) =
    default;

WindowBgLayerComponent::~WindowBgLayerComponent() = default;
