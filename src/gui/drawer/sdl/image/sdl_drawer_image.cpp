#include "gui/drawer/sdl/image/sdl_drawer_image.hpp"

#include <exception>
#include <iostream>

#include "assert/assert.hpp"
#include "gui/engine/sdl/sdl_check.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

void SDL_DrawerImage::operator()(kiv::gui::Image<std::nullptr_t>* view) const {
    WindowCanvas* canvas = engine->findCanvas(view->window);
    if (canvas == nullptr) return;
    const std::string key = view->window + view->file;
    // A picture that was not in the image folder at start is a fault of the caller.
    kiv::assert::check_contains(engine->textures, key, key);
    SDL_Texture* texture = engine->textures.at(key).get();

    float width = 0.0F;
    float height = 0.0F;
    SDL_GetTextureSize(texture, &width, &height);
    try {
        // The modulation belongs to the window's shared texture: set it before every draw.
        check_call(SDL_SetTextureColorMod(texture, view->color_r, view->color_g, view->color_b));
        const SDL_FRect source{0.0F, 0.0F, width, height};
        const SDL_FRect destination{static_cast<float>(view->x), static_cast<float>(view->y),
                                    static_cast<float>(view->w), static_cast<float>(view->h)};
        check_call(canvas->texture(texture, source, destination));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
}

}  // namespace kiv::gui::sdl
