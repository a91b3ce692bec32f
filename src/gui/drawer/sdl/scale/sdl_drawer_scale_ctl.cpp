#include "gui/drawer/sdl/scale/sdl_drawer_scale_ctl.hpp"

#include "assert/assert.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

namespace {
constexpr const char* kFile = "src/gui/drawer/sdl/scale/sdl_drawer_scale_ctl";
}

void SDL_DrawerScaleCtl::operator()(kiv::gui::ScaleCtl<std::nullptr_t>* view) const {
    SDL_Renderer* renderer = engine->findRenderer(view->window);
    if (renderer == nullptr) return;
    const auto check = [](bool result, long line) {
        kiv::assert::check_boolean(result, kFile, line, SDL_GetError());
    };
    const auto x = static_cast<float>(view->x);
    const auto y = static_cast<float>(view->y);
    const auto area_w = static_cast<float>(view->area_w);
    const auto area_h = static_cast<float>(view->area_h);

    check(SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND), __LINE__);
    check(SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255), __LINE__);
    check(SDL_RenderLine(renderer, x, y + area_h / 2.0F, x + area_w, y + area_h / 2.0F), __LINE__);
    check(SDL_SetRenderDrawColor(renderer, 0, 255, 0, 255), __LINE__);
    check(SDL_RenderLine(renderer, x + area_w / 2.0F, y, x + area_w / 2.0F, y + area_h), __LINE__);
    check(SDL_SetRenderDrawColor(renderer, view->r, view->g, view->b, view->a), __LINE__);
    // A divisor of 0 has no marker size: the cross alone is drawn.
    if (view->divisor == 0) return;
    const auto divisor = static_cast<float>(view->divisor);
    const SDL_FRect marker{x + static_cast<float>(view->marker_x),
                           y + static_cast<float>(view->marker_y), area_w / divisor,
                           area_h / divisor};
    check(SDL_RenderFillRect(renderer, &marker), __LINE__);
}

}  // namespace kiv::gui::sdl
