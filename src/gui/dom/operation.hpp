#pragma once
// Ids under which atoms register their handlers on a node, one per per-frame pass.
#include <cstdint>

namespace kiv::gui {

enum OPERATION : int {
    TABLE_PROPS = 0,
    VIEW_PROPS = 1,
    CLICK = 2,
    TEXT_INPUT = 3,
    INPUT_RESERVED_4 = 4,  // visited by the input walk, registered by no atom
    WHEEL = 5,
    INPUT_RESERVED_6 = 6,  // visited by the input walk, registered by no atom
    RESET_TEXT_FOCUS = 7,
    SET_TEXT_FOCUS = 8,
    DRAW = 9,
    CAPTURE = 10,
};

// The ids above, from TABLE_PROPS to CAPTURE.
inline constexpr int OPERATION_COUNT = CAPTURE + 1;

enum OBSERVER : std::uint32_t {
    NOTICE_CAPTURE = 0,
    NOTICE_CAPTURE_REQUEUE = 1,
};

// Layers 0 to 11 are drawn in turn; a node on a higher layer is never drawn. The tooltips come
// after every layer, whatever their own: a tooltip lies above the whole page, later content of
// its layer included. The open drop-down lists come after the tooltips, again layer by layer: a
// list is raised only two layers above its group (3, 7 or 11), yet it must cover the tooltips
// of every group, its own included. Drawn that late, it would also cover what lies above its
// scroll area (a window's header): its views draw only inside their clip bounds, where its
// clicks land too.
inline constexpr std::uint32_t DRAW_LAYER_COUNT = 12;

}  // namespace kiv::gui
