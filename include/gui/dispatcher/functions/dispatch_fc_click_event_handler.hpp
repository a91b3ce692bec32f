#pragma once
// CLICK of a click area: offers the node to the input collector with a callback
// that runs the owner's action and, inside a capture, asks for the capture again. The
// callback holds weak links: the action may destroy the click area itself.
#include <functional>
#include <memory>
#include <utility>

#include "gui/dom/dom.hpp"
#include "gui/dom/event_handler.hpp"

namespace kiv::gui {

template <class T>
struct DispatchFcClickEventHandler {
    DOM* dom;                     // not owned
    EventHandler* event_handler;  // not owned
    std::function<void()> on_click;
    std::weak_ptr<T> view;

    void operator()(T*) const {
        event_handler->click(dom, [node = dom->weak_from_this(), view = view, action = on_click] {
            action();
            auto live_node = node.lock();
            auto live_view = view.lock();
            if (live_node && live_view && live_view->capture) live_node->requeueCapture();
        });
    }
};

}  // namespace kiv::gui
