#include "gui/drawer/sdl/list/list_clip.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

namespace {

// Far beyond any window, near enough to zero that a width fits an int: the open bounds of a
// view outside every scroll area.
constexpr std::int64_t reach = std::int64_t{1} << 24;

int bounded(std::int32_t edge) {
    return static_cast<int>(std::clamp<std::int64_t>(edge, -reach, reach));
}

// The window area inside the view's clip bounds, as the hit tests take them (the canvas drops
// what lies on or past the upper edge, as the scroll area's bands cover it); none when nothing
// is left of it.
std::optional<SDL_Rect> clip_area(const ViewIdentity& view) {
    const int x0 = bounded(view.clip_x_min);
    const int x1 = bounded(view.clip_x_max);
    const int y0 = bounded(view.clip_y_min);
    const int y1 = bounded(view.clip_y_max);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

ListClip::ListClip(SDL_Engine* engine, const ViewIdentity& view) {
    const std::optional<SDL_Rect> area = clip_area(view);
    if (!area) {
        visible_ = false;
        return;
    }
    canvas_ = engine->findCanvas(view.window);
    if (canvas_ != nullptr) canvas_->clip(*area);
}

ListClip::~ListClip() {
    if (canvas_ != nullptr) canvas_->unclip();
}

}  // namespace kiv::gui::sdl
