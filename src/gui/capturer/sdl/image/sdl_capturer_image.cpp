/*
 * Queues a paint task that blits a tinted copy of a cached picture into the capture the view lies
 * in, scaled over the view's rectangle. The picture must already be in the engine's surface cache
 * when the view is captured. The task looks the picture up again by file name when it runs.
 */
#include "gui/capturer/sdl/image/sdl_capturer_image.hpp"

#include "assert/assert.hpp"
#include "gui/capturer/sdl/capture_protocol.hpp"
#include "gui/engine/sdl/sdl_check.hpp"

namespace kiv::gui::sdl {

namespace {
constexpr const char* source = "src/gui/capturer/sdl/image/sdl_capturer_image";
}

void SDL_CapturerImage::operator()(kiv::gui::Image<std::nullptr_t>* view) const {
    SDL_Capture* capture = captureOf(engine, *view);
    if (capture == nullptr) return;
    // A picture missing from the cache fails this check before any task is queued.
    kiv::assert::check_contains(engine->surfaces, view->file, source, __LINE__, "");
    // A scaled blit stays inside its destination; an empty one paints nothing.
    const SDL_Rect bounds = windowRect(view->x, view->y, view->w, view->h);
    // A zero width or height marks the view captured at once when the engine skips unseen paints,
    // and no task is queued.
    if (skipUnseenPaint(*engine, *capture, view, view->w == 0 || view->h == 0)) return;
    // The lambda copies the view's fields, so the task never reads the view when it runs later.
    queuePaint(
        *capture, view,
        [engine = engine, file = view->file, x = view->x, y = view->y, w = view->w, h = view->h,
         r = view->color_r, g = view->color_g,
         b = view->color_b](SDL_Surface* surface, SDL_Rect area) {
            // A copy: the cached picture itself is never tinted.
            SurfaceHandle copy(SDL_DuplicateSurface(engine->findSurface(file)));
            check_made(copy.get(), source, __LINE__);
            check_call(SDL_SetSurfaceColorMod(copy.get(), r, g, b), source, __LINE__);
            // `area` is the capture's rectangle in window coordinates. For example, a view at x
            // 120 in a capture at x 100 lands at surface x 20.
            SDL_Rect to = onSurface(x, y, w, h, area);
            check_call(
                SDL_BlitSurfaceScaled(copy.get(), nullptr, surface, &to, SDL_SCALEMODE_LINEAR),
                source, __LINE__);
        },
        PaintFootprint::within(bounds));
}

}  // namespace kiv::gui::sdl
