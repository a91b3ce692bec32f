#pragma once
// What every capturer does around its own paint task: find the capture the view lies in
// (nothing at all when its window has no renderer or the capture does not exist yet),
// queue the task, and tell the view's observers whether the capture took it (notice 0:
// the view is captured) or refused it (notice 1: offer it again in a later frame). A task that
// would change no pixel is not queued: the view is captured at once (notice 0).
#include "gui/capture/sdl/sdl_capture.hpp"
#include "gui/dom/operation.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

template <class T>
SDL_Capture* captureOf(SDL_Engine* engine, const T& view) {
    if (!engine->renderers.contains(view.window)) return nullptr;
    return engine->findCapture(view.capture_id);
}

// `footprint`: where the task may change pixels (window coordinates).
template <class T>
bool queuePaint(SDL_Capture& capture, T* view, SDL_Capture::Task task,
                const PaintFootprint& footprint) {
    const bool accepted = capture.queueInCapture(std::move(task), footprint);
    view->notify(accepted ? kiv::gui::NOTICE_CAPTURE : kiv::gui::NOTICE_CAPTURE_REQUEUE);
    return accepted;
}

// Marks the view captured without a task when `unseen` (its paint would change no pixel) and
// the engine skips such paints; true when it did. Not once the capture refuses tasks: the views
// refused before this one paint in a later write, after it, so it must wait for them.
template <class T>
bool skipUnseenPaint(const SDL_Engine& engine, const SDL_Capture& capture, T* view, bool unseen) {
    if (!unseen || !engine.skip_unseen_paint || !capture.accepts()) return false;
    view->notify(kiv::gui::NOTICE_CAPTURE);
    return true;
}

inline SDL_Rect windowRect(std::int32_t x, std::int32_t y, std::uint32_t w, std::uint32_t h) {
    return SDL_Rect{x, y, static_cast<int>(w), static_cast<int>(h)};
}

// Where a view lands on the capture's surface.
inline SDL_Rect onSurface(std::int32_t x, std::int32_t y, std::uint32_t w, std::uint32_t h,
                          const SDL_Rect& capture) {
    return SDL_Rect{x - capture.x, y - capture.y, static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace kiv::gui::sdl
