/*
 * Builds the click atom's node. A plain view is registered for the props pass. A CLICK dispatcher
 * holds the owner's action and the shared view. A click capturer is registered on the same view.
 */
#include "gui/components/atoms/click/click_component.hpp"

#include "gui/capturer/capturer.hpp"
#include "gui/dispatcher/functions/dispatch_fc_click_event_handler.hpp"
#include "gui/dom/node_storage.hpp"

using PlainView = kiv::gui::View<std::nullptr_t>;

ClickComponent::ClickComponent(kiv::gui::MOD mod, std::function<void()> on_click)
    : Component(mod, false), view(kiv::gui::makeView<PlainView>()) {
    context->addViewProps(view.get());
    dom->addDispatcher(
        kiv::gui::CLICK,
        kiv::gui::makeDispatcher(view.get(),
                                 kiv::gui::DispatchFcClickEventHandler<PlainView>{
                                     dom.get(), this->mod.handler, std::move(on_click), view}));
    context->addCapturer(view.get(), this->mod.capturer->click());
}

// The defaulted copy copies the shared view pointer, so the copy and the original point at one
// view.
ClickComponent::ClickComponent(const ClickComponent& other) = default;

ClickComponent& ClickComponent::operator=(const ClickComponent& other) = default;

ClickComponent::~ClickComponent() = default;
