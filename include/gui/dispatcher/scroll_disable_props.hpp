#pragma once
// VIEW_PROPS of the scroll-disable atom: the generic update, then the offset of the
// nearest enclosing scroll area is taken back on the chosen axes, so that the subtree
// stays put on them (a table header that follows the body sideways but not up and down).
#include <cstddef>
#include <cstdint>

#include "gui/dispatcher/view_props.hpp"
#include "gui/view/view.hpp"

namespace kiv::gui {

struct DispatchFcUpdateScrollDisableProps {
    DOM* dom;  // the atom's node, not owned
    bool x;
    bool y;

    void operator()(View<std::nullptr_t>* view) const {
        DispatchFcUpdateViewProps{dom}(view);
        InheritedProps& p = dom->getInheritedProps();
        if (x) {
            view->x = minus(view->x, dom->getScrollX());
            p.x = view->x;
        }
        if (y) {
            view->y = minus(view->y, dom->getScrollY());
            p.y = view->y;
        }
    }

  private:
    // 32-bit wrap-around, like every position sum of the props update.
    static std::int32_t minus(std::int32_t position, std::int32_t offset) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(position) -
                                         static_cast<std::uint32_t>(offset));
    }
};

}  // namespace kiv::gui
