#include "gui/drawer/sdl/window/sdl_drawer_window.hpp"

#include "assert/assert.hpp"
#include "gui/engine/sdl/sdl_check.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"
#include "gui/text/drawable.hpp"

namespace kiv::gui::sdl {

void SDL_DrawerWindow::operator()(kiv::gui::Window<std::nullptr_t>* view) const {
    if (!view->open) {
        if (engine->hasWindow(view->window)) engine->destroyWindow(view->window);
        return;
    }
    if (engine->windows.find(view->window) == engine->windows.end()) {
        engine->createWindow(view->window, view->title, view->icon, static_cast<int>(view->w),
                             static_cast<int>(view->h), SDL_Engine::window_flags);
    }
    kiv::assert::check_contains(engine->windows, view->window, "");
    WindowCanvas* canvas = engine->findCanvas(view->window);
    kiv::assert::check_pointer(canvas, "");
    SDL_Window* window = engine->getWindow(view->window);

    // SDL takes the title as a C string: a NUL would cut it short, and the title would then
    // differ from SDL's copy in every frame.
    const std::string title =
        kiv::gui::drawable(view->title + " fps(" + std::to_string(view->fps) + ")");
    // Unchanged titles are not sent again: the window system would be told every frame.
    const char* shown = SDL_GetWindowTitle(window);
    if (shown == nullptr || title != shown) {
        check_call(SDL_SetWindowTitle(window, title.c_str()));
    }
    canvas->clear(drawColour(view->r, view->g, view->b, view->a));
    if (view->raise) check_call(SDL_RaiseWindow(window));
}

}  // namespace kiv::gui::sdl
