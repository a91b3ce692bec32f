#pragma once
// Where a tooltip goes: beside its item on the side the hover asks for, then pushed back
// into the window when the tooltip would run past the right edge or the item itself reaches
// below the bottom edge. Pure arithmetic, no SDL.
#include <cstdint>
#include <optional>

#include "gui/view/hover.hpp"

namespace kiv::gui::sdl {

struct TooltipRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;
    bool operator==(const TooltipRect&) const = default;
};

struct TooltipAnchor {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t w = 0;
    std::uint32_t h = 0;
};

// The destination of a tooltip texture of texture_w x texture_h beside the anchor;
// nothing for a position outside above, below, right and left. A tooltip that would end
// less than 10 pixels before the window's right edge is moved left until it does.
std::optional<TooltipRect> place_tooltip(const TooltipAnchor& anchor, std::int32_t texture_w,
                                         std::int32_t texture_h, kiv::gui::hover::POS pos,
                                         std::int32_t window_w, std::int32_t window_h);

// The height a tooltip beside the anchor may take and still end inside the window where
// place_tooltip puts it (0 when there is no room at all): a tooltip that wraps a long text is
// cut to it rather than run past the window's edge.
std::int32_t tooltip_room_height(const TooltipAnchor& anchor, kiv::gui::hover::POS pos,
                                 std::int32_t window_h);

// True when the pointer lies strictly inside the view's rectangle and strictly inside its
// clip bounds: a pointer on an edge does not count.
bool pointer_inside(const kiv::gui::ViewIdentity& view, float mouse_x, float mouse_y);

}  // namespace kiv::gui::sdl
