/*
 * Draws a scale control's red and green centre cross and, when the divisor is nonzero, a filled
 * marker placed at the marker offset from the view's origin.
 */
#include "gui/drawer/sdl/scale/sdl_drawer_scale_ctl.hpp"

#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

void SDL_DrawerScaleCtl::operator()(kiv::gui::ScaleCtl<std::nullptr_t>* view) const {
    WindowCanvas* canvas = engine->findCanvas(view->window);
    if (canvas == nullptr) return;
    const auto x = static_cast<float>(view->x);
    const auto y = static_cast<float>(view->y);
    const auto area_w = static_cast<float>(view->area_w);
    const auto area_h = static_cast<float>(view->area_h);

    canvas->line(x, y + area_h / 2.0F, x + area_w, y + area_h / 2.0F, SDL_Color{255, 0, 0, 255});
    canvas->line(x + area_w / 2.0F, y, x + area_w / 2.0F, y + area_h, SDL_Color{0, 255, 0, 255});
    // A divisor of 0 has no marker size: the cross alone is drawn.
    if (view->divisor == 0) return;
    // Example: an area of 100 x 60 with divisor 4 gives a 25 x 15 marker at x + marker_x, y +
    // marker_y, while the cross meets at x + 50, y + 30.
    const auto divisor = static_cast<float>(view->divisor);
    const SDL_FRect marker{x + static_cast<float>(view->marker_x),
                           y + static_cast<float>(view->marker_y), area_w / divisor,
                           area_h / divisor};
    canvas->fill(marker, drawColour(view->r, view->g, view->b, view->a));
}

}  // namespace kiv::gui::sdl
