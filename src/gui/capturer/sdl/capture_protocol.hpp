#pragma once
// What every capturer does around its own paint task: find the capture the view lies in
// (nothing at all when its window has no renderer or the capture does not exist yet),
// queue the task, and tell the view's observers whether the capture took it (notice 0:
// the view is captured) or refused it (notice 1: offer it again in a later frame).
#include "gui/capture/sdl/sdl_capture.hpp"
#include "gui/dom/operation.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

template <class T>
SDL_Capture* captureOf(SDL_Engine* engine, const T& view) {
    if (!engine->renderers.contains(view.window)) return nullptr;
    return engine->findCapture(view.capture_id);
}

template <class T>
bool queuePaint(SDL_Capture& capture, T* view, SDL_Capture::Task task) {
    const bool accepted = capture.queueInCapture(std::move(task));
    view->notify(accepted ? kiv::gui::NOTICE_CAPTURE : kiv::gui::NOTICE_CAPTURE_REQUEUE);
    return accepted;
}

// Where a view lands on the capture's surface.
inline SDL_Rect onSurface(std::int32_t x, std::int32_t y, std::uint32_t w, std::uint32_t h,
                          const SDL_Rect& capture) {
    return SDL_Rect{x - capture.x, y - capture.y, static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace kiv::gui::sdl
