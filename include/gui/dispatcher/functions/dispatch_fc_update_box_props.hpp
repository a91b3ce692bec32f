#pragma once
// VIEW_PROPS of a box: places the box at its anchor in the parent's area, then runs the
// generic view-props update on it.
#include "gui/components/atoms/box/box_placement.hpp"
#include "gui/dispatcher/view_props.hpp"
#include "gui/dom/dom.hpp"

namespace kiv::gui {

struct DispatchFcUpdateBoxProps {
    DOM* dom;  // not owned
    box::POS pos;

    template <class T>
    void operator()(T* view) const {
        const InheritedProps& parent = dom->getInheritedProps();
        if (const auto offset =
                box::place(pos, parent.w, parent.h, view->w, view->h, view->scale)) {
            view->rel_x = offset->rel_x;
            view->rel_y = offset->rel_y;
        }
        DispatchFcUpdateViewProps{dom}(view);
    }
};

}  // namespace kiv::gui
