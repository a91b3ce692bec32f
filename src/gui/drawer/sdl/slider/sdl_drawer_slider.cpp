/*
 * Draws a slider's track and knob in the view's colour, placing the knob at the value's fraction
 * of the range from minimum to maximum.
 */
#include "gui/drawer/sdl/slider/sdl_drawer_slider.hpp"

#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

void SDL_DrawerSlider::operator()(kiv::gui::Slider<std::nullptr_t>* view) const {
    WindowCanvas* canvas = engine->findCanvas(view->window);
    if (canvas == nullptr) return;
    const auto x = static_cast<float>(view->x);
    const auto y = static_cast<float>(view->y);
    const auto w = static_cast<float>(view->w);
    const auto middle = y + static_cast<float>(view->h) / 2.0F;
    const auto knob = static_cast<float>(view->knob_size);

    const SDL_Color colour = drawColour(view->r, view->g, view->b, view->a);
    canvas->line(x, middle, x + w, middle, colour);
    // An empty range puts the knob at the track's start.
    const std::uint32_t span = view->maximum - view->minimum;
    const float fraction =
        span == 0 ? 0.0F
                  : static_cast<float>(view->value - view->minimum) / static_cast<float>(span);
    // Example: x 10, w 200, minimum 0, maximum 100 and value 25 give a fraction of 0.25; with knob
    // 8 the square spans 56 to 64, centred on 60.
    const SDL_FRect rect{x + w * fraction - knob / 2.0F, middle - knob / 2.0F, knob, knob};
    canvas->fill(rect, colour);
}

}  // namespace kiv::gui::sdl
