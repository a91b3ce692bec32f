/*
 * Computes where a tooltip goes beside its item, how tall it may be before it leaves the window,
 * and whether the pointer rests on a view. Coordinates are worked in 64-bit integers, so an anchor
 * position plus an unsigned size cannot overflow before it is narrowed back to 32 bits.
 * place_tooltip and tooltip_room_height apply the same upward lift, so a tooltip cut to the room
 * height ends inside the window where it is placed.
 */
#include "gui/drawer/sdl/hover/tooltip_placement.hpp"

#include <algorithm>

namespace kiv::gui::sdl {

namespace {
std::int32_t narrow(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}
}  // namespace

std::optional<TooltipRect> place_tooltip(const TooltipAnchor& anchor, std::int32_t texture_w,
                                         std::int32_t texture_h, kiv::gui::hover::POS pos,
                                         std::int32_t window_w, std::int32_t window_h) {
    const std::int64_t x = anchor.x;
    const std::int64_t y = anchor.y;
    // The size is the texture's own; only the position is chosen below.
    TooltipRect rect{0, 0, texture_w, texture_h};
    switch (pos) {
        case kiv::gui::hover::ABOVE:
            rect.x = narrow(x);
            rect.y = narrow(y - texture_h);
            break;
        case kiv::gui::hover::BELOW:
            rect.x = narrow(x);
            rect.y = narrow(y + anchor.h);
            break;
        case kiv::gui::hover::RIGHT:
            rect.x = narrow(x + anchor.w);
            rect.y = narrow(y);
            break;
        case kiv::gui::hover::LEFT:
            rect.x = narrow(x - texture_w);
            rect.y = narrow(y);
            break;
        default:
            return std::nullopt;
    }
    // Compared signed and wide: an item that starts left of or above the window (a
    // scrolled row) must not have its tooltip thrown to the far side.
    const std::int64_t text_right = x + std::int64_t{texture_w};
    if (std::int64_t{window_w} - 10 < text_right) {
        rect.x = narrow(rect.x - (text_right + 10 - window_w));
    }
    // The lift follows the item's bottom, not the tooltip's: an item reaching 20 pixels below the
    // window raises its tooltip by 20.
    const std::int64_t item_bottom = y + anchor.h;
    if (std::int64_t{window_h} < item_bottom) {
        rect.y = narrow(rect.y - (item_bottom - window_h));
    }
    return rect;
}

std::int32_t tooltip_room_height(const TooltipAnchor& anchor, kiv::gui::hover::POS pos,
                                 std::int32_t window_h) {
    const std::int64_t top = anchor.y;
    const std::int64_t bottom = top + anchor.h;
    // place_tooltip lifts everything by what the item reaches below the window
    const std::int64_t lift = std::max<std::int64_t>(0, bottom - window_h);
    // Example: ABOVE with anchor y 100 and h 20 in a 600 window gives no lift and room 100; with
    // anchor y 580 and h 40 the lift is 20, so BELOW leaves 600 - 600 = 0.
    std::int64_t room = window_h;
    switch (pos) {
        case kiv::gui::hover::ABOVE:
            room = top - lift;
            break;
        case kiv::gui::hover::BELOW:
            room = std::int64_t{window_h} - (bottom - lift);
            break;
        case kiv::gui::hover::RIGHT:
        case kiv::gui::hover::LEFT:
            room = std::int64_t{window_h} - (top - lift);
            break;
        default:
            break;
    }
    return narrow(std::clamp<std::int64_t>(room, 0, std::max<std::int32_t>(window_h, 0)));
}

bool pointer_inside(const kiv::gui::ViewIdentity& view, float mouse_x, float mouse_y) {
    const auto left = static_cast<float>(view.x);
    const auto top = static_cast<float>(view.y);
    // Widened before adding, so that x plus w cannot overflow 32 bits.
    const auto right = static_cast<float>(std::int64_t{view.x} + view.w);
    const auto bottom = static_cast<float>(std::int64_t{view.y} + view.h);
    if (!(left < mouse_x && mouse_x < right && top < mouse_y && mouse_y < bottom)) return false;
    return static_cast<float>(view.clip_x_min) < mouse_x &&
           mouse_x < static_cast<float>(view.clip_x_max) &&
           static_cast<float>(view.clip_y_min) < mouse_y &&
           mouse_y < static_cast<float>(view.clip_y_max);
}

}  // namespace kiv::gui::sdl
