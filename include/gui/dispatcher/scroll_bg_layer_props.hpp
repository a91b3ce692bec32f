#pragma once
// VIEW_PROPS of the scroll background layer: the generic update, then the layer's own
// rectangle becomes the clip bounds of its whole subtree. The bounds replace the
// parent's; they are not intersected with them.
#include <cstddef>
#include <cstdint>

#include "gui/dispatcher/view_props.hpp"
#include "gui/view/scroll.hpp"

namespace kiv::gui {

struct DispatchFcUpdateScrollBgLayerProps {
    DOM* dom;  // the atom's node, not owned

    void operator()(ScrollBgLayer<std::nullptr_t>* view) const {
        DispatchFcUpdateViewProps{dom}(view);
        view->clip_x_min = view->x;
        view->clip_x_max = plus(view->x, view->w);
        view->clip_y_min = view->y;
        view->clip_y_max = plus(view->y, view->h);
        InheritedProps& p = dom->getInheritedProps();
        p.clip_x_min = view->clip_x_min;
        p.clip_x_max = view->clip_x_max;
        p.clip_y_min = view->clip_y_min;
        p.clip_y_max = view->clip_y_max;
    }

  private:
    static std::int32_t plus(std::int32_t position, std::uint32_t size) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(position) + size);
    }
};

}  // namespace kiv::gui
