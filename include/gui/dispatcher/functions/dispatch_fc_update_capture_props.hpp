#pragma once
// VIEW_PROPS of a capture: hands its own capture identity down to the subtree, then
// lies over its parent like any view. Building it memoises the node: the layout passes go
// into the subtree only again after something below asked for it.
#include "gui/dispatcher/view_props.hpp"
#include "gui/dom/dom.hpp"

namespace kiv::gui {

struct DispatchFcUpdateCaptureProps {
    explicit DispatchFcUpdateCaptureProps(DOM* node) : dom(node) {
        dom->getPassFlags().memoised = true;
    }

    DOM* dom;  // not owned

    template <class T>
    void operator()(T* view) const {
        InheritedProps& props = dom->getInheritedProps();
        props.capture = view->capturing;
        props.captured = view->captured;
        props.capture_id = view->capture_id;
        DispatchFcUpdateViewProps{dom}(view);
    }
};

}  // namespace kiv::gui
