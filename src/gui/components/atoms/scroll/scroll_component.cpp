/*
 * Registers the scroll view with a scroll props dispatcher and as a wheel event handler. It then
 * records which axes scroll, the content size and the step. The longer constructor adds offset
 * limits.
 */
#include "gui/components/atoms/scroll/scroll_component.hpp"

#include "gui/dispatcher/scroll_event_handler.hpp"
#include "gui/dom/node_storage.hpp"

ScrollComponent::ScrollComponent(kiv::gui::MOD mod, std::uint32_t w, std::uint32_t h, bool scroll_x,
                                 bool scroll_y, std::int32_t step)
    : Component(mod, false), scroll(kiv::gui::makeView<kiv::gui::Scroll<std::nullptr_t>>()) {
    dom->addDispatcher(
        kiv::gui::VIEW_PROPS,
        kiv::gui::makeDispatcher(scroll.get(), kiv::gui::DispatchFcUpdateScrollProps{dom.get()}));
    context->addScrollEventHandler(scroll.get());
    scroll->scroll_x = scroll_x;
    scroll->scroll_y = scroll_y;
    scroll->set_own_size(w, h);
    scroll->step = step;
}

// Delegates first, so the limits set below replace the view's starting ones. Example: with min_x 0
// and max_x -100 the lower limit applies first, and the x offset ends at -100.
ScrollComponent::ScrollComponent(kiv::gui::MOD mod, std::uint32_t w, std::uint32_t h, bool scroll_x,
                                 bool scroll_y, std::int32_t step, std::int32_t min_x,
                                 std::int32_t max_x, std::int32_t min_y, std::int32_t max_y)
    : ScrollComponent(mod, w, h, scroll_x, scroll_y, step) {
    scroll->min_x = min_x;
    scroll->max_x = max_x;
    scroll->min_y = min_y;
    scroll->max_y = max_y;
}

ScrollComponent::ScrollComponent(const ScrollComponent& other) = default;

ScrollComponent& ScrollComponent::operator=(const ScrollComponent& other) = default;

ScrollComponent::~ScrollComponent() = default;
