#pragma once
// View props of an open drop-down list (VIEW_PROPS): the list is lifted two draw layers
// above the group of its anchor, so that it wins the hit tests over its neighbours, and it
// opens upwards when opening downwards would pass the bottom of its clip area. It and its rows
// are marked as a drop-down list, which is drawn over every tooltip of its window, within its
// clip area only: where it passes out of it (under a window's header), neither its pixels nor
// its clicks are its own.
#include <cstddef>
#include <cstdint>

#include "gui/dispatcher/view_props.hpp"
#include "gui/dom/dom.hpp"
#include "gui/view/view.hpp"

namespace kiv::gui {

// The list's layer under a parent in `parent_layer`: layer groups start at 1, 5 and 9, and
// a list draws two above its group's base; under any other layer it keeps `current`.
constexpr std::uint32_t select_list_layer(std::uint32_t parent_layer, std::uint32_t current) {
    switch (parent_layer) {
        case 1:
            return 3;
        case 5:
            return 7;
        case 9:
            return 11;
        default:
            return current;
    }
}

// The list's absolute top: `y` when the list (h high) ends at or above `clip_bottom`,
// otherwise moved up by its own height plus its offset below the anchor, so that its
// bottom edge lies on the anchor's top edge. Worked out in 64 bits: a list near the end of
// the coordinate range must not wrap round and seem to fit.
constexpr std::int32_t select_list_y(std::int32_t y, std::uint32_t h, std::int32_t rel_y,
                                     std::int32_t clip_bottom) {
    const std::int64_t bottom = static_cast<std::int64_t>(y) + h;
    if (bottom <= clip_bottom) return y;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(y) -
                                     (static_cast<std::int64_t>(h) + rel_y));
}

struct DispatchFcUpdateSelectBoxProps {
    DOM* dom;  // the list's node, not owned

    void operator()(View<std::nullptr_t>* view) const {
        InheritedProps& props = dom->getInheritedProps();
        view->layer = select_list_layer(props.layer, view->layer);
        DispatchFcUpdateViewProps{dom}(view);
        view->y = select_list_y(view->y, view->h, view->rel_y, view->clip_y_max);
        // The rows follow the list wherever it opened.
        props.y = view->y;
        view->drop_down = true;
        props.drop_down = true;
    }
};

}  // namespace kiv::gui
