/*
 * Draws a capture view. When the engine holds no capture under the view's id, it makes one under a
 * fresh id, logs its window and bounds, stores it and notifies the view's observers. On every draw
 * it then writes the capture and draws its texture, sized to the smaller of the view and the
 * picture. A failed texture draw is logged and the window's captures are handed to the engine for
 * destruction.
 */
#include "gui/drawer/sdl/capture/sdl_drawer_capture.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iostream>
#include <memory>

#include "assert/assert.hpp"
#include "gui/dom/operation.hpp"
#include "gui/drawer/sdl/texture_limit.hpp"
#include "gui/engine/sdl/sdl_check.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"
#include "utils/uuid.hpp"

namespace kiv::gui::sdl {

namespace {
constexpr const char* source = "src/gui/drawer/sdl/capture/sdl_drawer_capture";
}  // namespace

void SDL_DrawerCapture::operator()(kiv::gui::Capture<std::nullptr_t>* view) const {
    SDL_Renderer* renderer = engine->findRenderer(view->window);
    WindowCanvas* canvas = engine->findCanvas(view->window);
    // A window that is not open, a zero width or height, or a view that is not capturing draws
    // nothing and leaves the id and flags untouched.
    if (renderer == nullptr || canvas == nullptr || view->w == 0 || view->h == 0 ||
        !view->capturing)
        return;

    if (engine->captures.contains(view->capture_id)) {
        view->captured = true;
    } else {
        // If the id is unknown (the first draw, or a capture the engine no longer holds), a new id
        // is made and the view is marked not yet captured.
        view->capture_id = kiv::Uuid().str();
        view->captured = false;
        std::cout << "kiv::gui::sdl::SDL_DrawerCapture" << std::endl;
        std::cout << "windowID -> " << view->window << std::endl;
        std::cout << "(x, y, w, h) -> (" << view->x << ", " << view->y << ", " << view->w << ", "
                  << view->h << ")" << std::endl;
        const std::uint32_t side = longest_side(renderer);
        // Once per capture, not per frame: the capture is made once and kept.
        if (view->w > side || view->h > side)
            std::cerr << "[SDL CAPTURE] a capture of " << view->w << " x " << view->h
                      << " is cut to what fits: the renderer takes no side longer than " << side
                      << std::endl;
        auto capture = std::make_unique<SDL_Capture>(renderer, view->window, view->x, view->y,
                                                     view->w, view->h, SDL_PIXELFORMAT_ABGR8888,
                                                     view->r, view->g, view->b, side);
        engine->captures.insert_or_assign(view->capture_id, std::move(capture));
        // The notice is sent only after the capture is stored, so an observer that reacts to it
        // already finds the capture under the new id.
        view->notify(kiv::gui::NOTICE_CAPTURE);
    }

    SDL_Capture& capture = *engine->captures.at(view->capture_id);
    capture.write();
    // The picture may be smaller than the view: cut at its making, or made before the view grew.
    const float w = static_cast<float>(std::min<std::int64_t>(view->w, capture.picture_width()));
    const float h = static_cast<float>(std::min<std::int64_t>(view->h, capture.picture_height()));
    const SDL_FRect from{0.0F, 0.0F, w, h};
    const SDL_FRect to{static_cast<float>(view->x), static_cast<float>(view->y), w, h};
    try {
        check_call(canvas->texture(capture.texture(), from, to), source, __LINE__);
    } catch (const std::exception& error) {
        std::cout << "[ERROR] RENDER DESTROY CAPTURE" << std::endl;
        engine->destroyCaptures(view->window);
        std::cout << error.what() << std::endl;
    }
}

}  // namespace kiv::gui::sdl
