#pragma once
// VIEW_PROPS of the hover and highlight atoms: lift the view one layer above its parent
// (1 to 2, 5 to 6, 9 to 10) so that it paints over its item, then the generic update.
// Under a parent on any other layer the view keeps the layer it had.
#include "gui/dispatcher/view_props.hpp"

namespace kiv::gui {

struct DispatchFcUpdateHoverProps {
    DOM* dom;  // the atom's node, not owned

    template <class T>
    void operator()(T* view) const {
        switch (dom->getInheritedProps().layer) {
            case 1:
                view->layer = 2;
                break;
            case 5:
                view->layer = 6;
                break;
            case 9:
                view->layer = 10;
                break;
            default:
                break;
        }
        DispatchFcUpdateViewProps{dom}(view);
    }
};

}  // namespace kiv::gui
