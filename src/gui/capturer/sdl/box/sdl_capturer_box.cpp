/*
 * Paints a box view into its capture as a filled rectangle. The view's position, size and colour
 * are copied into a queued task, and skipUnseenPaint is told whether the task would change no
 * pixel. The task is recorded with a footprint, so a later opaque fill can be recognised as
 * redundant.
 */
#include "gui/capturer/sdl/box/sdl_capturer_box.hpp"

#include "assert/assert.hpp"
#include "gui/capturer/sdl/capture_protocol.hpp"
#include "gui/capturer/sdl/fill/opaque_fill.hpp"
#include "gui/engine/sdl/sdl_check.hpp"

namespace kiv::gui::sdl {

void paintFilledRect(SDL_Engine* engine, kiv::gui::View<std::nullptr_t>* view, const char* source) {
    SDL_Capture* capture = captureOf(engine, *view);
    if (capture == nullptr) return;
    const SDL_Rect bounds = windowRect(view->x, view->y, view->w, view->h);
    const Rgb colour{view->r, view->g, view->b};
    // Blending nothing, or an opaque colour over that very colour, leaves every pixel as it is.
    const bool unseen = view->a == 0 || view->w == 0 || view->h == 0 ||
                        (view->a == 255 && capture->holds(bounds, colour));
    if (skipUnseenPaint(*engine, *capture, view, unseen)) return;
    // Only an opaque paint is recorded as a fill. A translucent one only marks its bounds as
    // touched, so holds returns false over them.
    const PaintFootprint footprint =
        view->a == 255 ? PaintFootprint::fill(bounds, colour) : PaintFootprint::within(bounds);
    queuePaint(
        *capture, view,
        [x = view->x, y = view->y, w = view->w, h = view->h, r = view->r, g = view->g, b = view->b,
         a = view->a, source](SDL_Surface* surface, SDL_Rect area) {
            SDL_Rect to = onSurface(x, y, w, h, area);
            if (a == 255) {
                check_call(fillOpaque(surface, to, r, g, b), source, __LINE__);
                return;
            }
            // A translucent colour is filled into a separate surface and then blitted, so it is
            // combined with the pixels below instead of overwriting them.
            SurfaceHandle fill(
                SDL_CreateSurface(static_cast<int>(w), static_cast<int>(h), surface->format));
            check_made(fill.get(), source, __LINE__);
            const SDL_PixelFormatDetails* details = SDL_GetPixelFormatDetails(fill->format);
            check_made(details, source, __LINE__);
            check_call(
                SDL_FillSurfaceRect(fill.get(), nullptr, SDL_MapRGBA(details, nullptr, r, g, b, a)),
                source, __LINE__);
            check_call(SDL_BlitSurface(fill.get(), nullptr, surface, &to), source, __LINE__);
        },
        footprint);
}

void SDL_CapturerBox::operator()(kiv::gui::View<std::nullptr_t>* view) const {
    paintFilledRect(engine, view, "src/gui/capturer/sdl/box/sdl_capturer_box");
}

}  // namespace kiv::gui::sdl
