/*
 * Registers only a VIEW_PROPS dispatcher that carries the two axis flags. With no drawer, capturer
 * or view props registration, the view takes part only in that props pass.
 */
#include "gui/components/atoms/scroll_disable/scroll_disable_component.hpp"

#include "gui/dispatcher/scroll_disable_props.hpp"
#include "gui/dom/node_storage.hpp"

ScrollDisableComponent::ScrollDisableComponent(kiv::gui::MOD mod, bool x, bool y)
    : Component(mod, false), view(kiv::gui::makeView<kiv::gui::View<std::nullptr_t>>()) {
    dom->addDispatcher(
        kiv::gui::VIEW_PROPS,
        kiv::gui::makeDispatcher(view.get(),
                                 kiv::gui::DispatchFcUpdateScrollDisableProps{dom.get(), x, y}));
}

ScrollDisableComponent::ScrollDisableComponent(const ScrollDisableComponent& other) = default;

ScrollDisableComponent& ScrollDisableComponent::operator=(const ScrollDisableComponent& other) =
    default;

ScrollDisableComponent::~ScrollDisableComponent() = default;
