#include "gui/drawer/sdl/slider/sdl_drawer_slider.hpp"

#include "assert/assert.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

namespace {
constexpr const char* kFile = "src/gui/drawer/sdl/slider/sdl_drawer_slider";
}

void SDL_DrawerSlider::operator()(kiv::gui::Slider<std::nullptr_t>* view) const {
    SDL_Renderer* renderer = engine->findRenderer(view->window);
    if (renderer == nullptr) return;
    const auto check = [](bool result, long line) {
        kiv::assert::check_boolean(result, kFile, line, SDL_GetError());
    };
    const auto x = static_cast<float>(view->x);
    const auto y = static_cast<float>(view->y);
    const auto w = static_cast<float>(view->w);
    const auto middle = y + static_cast<float>(view->h) / 2.0F;
    const auto knob = static_cast<float>(view->knob_size);

    check(SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND), __LINE__);
    check(SDL_SetRenderDrawColor(renderer, view->r, view->g, view->b, view->a), __LINE__);
    check(SDL_RenderLine(renderer, x, middle, x + w, middle), __LINE__);
    // An empty range puts the knob at the track's start.
    const std::uint32_t span = view->maximum - view->minimum;
    const float fraction =
        span == 0 ? 0.0F
                  : static_cast<float>(view->value - view->minimum) / static_cast<float>(span);
    const SDL_FRect rect{x + w * fraction - knob / 2.0F, middle - knob / 2.0F, knob, knob};
    check(SDL_RenderFillRect(renderer, &rect), __LINE__);
}

}  // namespace kiv::gui::sdl
