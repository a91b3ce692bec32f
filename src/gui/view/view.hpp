#pragma once
// The view part shared by every view record: window, capture identity, layer, geometry,
// clip bounds, colour, and the flags that say which of them a view takes from its parent.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "gui/dom/records.hpp"
#include "gui/object/subject/subject.hpp"

namespace kiv::gui {

struct ViewIdentity {
    std::string window;
    bool capture = false;
    bool captured = false;
    std::string capture_id;
    std::uint32_t layer = 9;
    std::uint32_t w = 0;
    std::uint32_t h = 0;
    std::int32_t x = 0;  // absolute, computed by the view-props pass
    std::int32_t y = 0;
    std::int32_t scale = 1;
    std::int32_t rel_x = 0;  // relative to the parent, before scaling
    std::int32_t rel_y = 0;
    std::int32_t offset_x = 0;  // added after scaling (the scroll position)
    std::int32_t offset_y = 0;
    std::int32_t clip_x_min = CLIP_MIN;
    std::int32_t clip_x_max = CLIP_MAX;
    std::int32_t clip_y_min = CLIP_MIN;
    std::int32_t clip_y_max = CLIP_MAX;
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    // Part of an open drop-down list (set by layout): drawn over the tooltips, and only inside
    // its clip bounds, the part of it that a click can hit.
    bool drop_down = false;
    bool inherit_window = true;
    bool inherit_capture = false;
    bool inherit_layer = true;
    bool inherit_w = true;
    bool inherit_h = true;
    bool inherit_x = true;
    bool inherit_y = true;
    bool inherit_scale = true;
    bool inherit_clip_x_min = true;
    bool inherit_clip_x_max = true;
    bool inherit_clip_y_min = true;
    bool inherit_clip_y_max = true;
    bool inherit_r = true;
    bool inherit_g = true;
    bool inherit_b = true;
    bool inherit_a = true;

    // Keeps this size instead of taking the parent's.
    void set_own_size(std::uint32_t width, std::uint32_t height) {
        w = width;
        h = height;
        inherit_w = false;
        inherit_h = false;
    }
    // Keeps this colour instead of taking the parent's: all four channels, or a view would
    // mix its own colour with its parent's alpha.
    void set_own_color(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                       std::uint8_t alpha) {
        r = red;
        g = green;
        b = blue;
        a = alpha;
        inherit_r = false;
        inherit_g = false;
        inherit_b = false;
        inherit_a = false;
    }
};

// The plain view. Every other view record derives from it and adds its own fields.
// A copy keeps the same own id and observer set.
template <class T>
struct View : Subject<View<T>>, ViewIdentity {};

struct TextFields;

// One number for what a view shows: its window, size, scale and colours, and its text where it
// has one; not where it stands, so a view that keeps failing is not told again at every scroll
// step. A view that fails to draw is reported again only when this changes.
std::size_t shown_part(const ViewIdentity& view);
std::size_t shown_part(const TextFields& text);

template <class V>
std::size_t view_shows(const V& view) {
    std::size_t shows = shown_part(static_cast<const ViewIdentity&>(view));
    if constexpr (std::is_base_of_v<TextFields, V>)
        shows = shows * 31 + shown_part(static_cast<const TextFields&>(view));
    return shows;
}

}  // namespace kiv::gui
