#pragma once
// The scroll atom's handlers. VIEW_PROPS is the generic update followed by a refresh of
// the node's offset mirror, so that a fixed header follows an offset that the owner set
// directly (a scroll box putting its content back at the start) in the same frame.
// WHEEL offers the node to the input collector with a wheel callback that moves
// the offsets by whole wheel units times the step, within the limits, and re-lays out
// the memoised nodes above and below.
#include <cstddef>

#include "gui/components/atoms/scroll/scroll_motion.hpp"
#include "gui/dispatcher/view_props.hpp"
#include "gui/dom/event_handler.hpp"
#include "gui/view/scroll.hpp"

namespace kiv::gui {

struct DispatchFcUpdateScrollProps {
    DOM* dom;  // the atom's node, not owned

    void operator()(Scroll<std::nullptr_t>* view) const {
        DispatchFcUpdateViewProps{dom}(view);
        ScrollOffset& mirror = dom->getScrollOffset();
        mirror.x = view->offset_x;
        mirror.y = view->offset_y;
    }
};

template <class T>
struct DispatchFcScrollEventHandler;

template <>
struct DispatchFcScrollEventHandler<Scroll<std::nullptr_t>> {
    // Building the handler marks the node as a scroll container at offset (0, 0).
    DispatchFcScrollEventHandler(DOM* dom, EventHandler* handler) : dom(dom), handler(handler) {
        dom->getScrollOffset() = ScrollOffset{true, 0, 0};
    }

    void operator()(Scroll<std::nullptr_t>* view) const {
        DOM* node = dom;
        handler->wheel(node, [view, node](int dx, int dy) { scroll(view, node, dx, dy); });
    }

    // The wheel callback: dx and dy are whole wheel units, positive right and up.
    static void scroll(Scroll<std::nullptr_t>* view, DOM* node, int dx, int dy) {
        view->offset_x = scroll::moved_offset(view->offset_x, dx, view->step, view->scroll_x,
                                              view->min_x, view->max_x);
        view->offset_y = scroll::moved_offset(view->offset_y, dy, view->step, view->scroll_y,
                                              view->min_y, view->max_y);
        ScrollOffset& mirror = node->getScrollOffset();
        mirror.x = view->offset_x;
        mirror.y = view->offset_y;
        node->requeueRoot();
        node->requeueSubtree();
    }

    DOM* dom;               // the atom's node, not owned
    EventHandler* handler;  // the program's input collector, not owned
};

}  // namespace kiv::gui
