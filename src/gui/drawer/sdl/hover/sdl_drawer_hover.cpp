#include "gui/drawer/sdl/hover/sdl_drawer_hover.hpp"

#include <exception>
#include <iostream>
#include <string>

#include "assert/assert.hpp"
#include "gui/drawer/sdl/hover/tooltip_placement.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"
#include "gui/text/drawable.hpp"

namespace kiv::gui::sdl {

namespace {
constexpr const char* kFile = "src/gui/drawer/sdl/hover/sdl_drawer_hover";
}

struct SDL_DrawerHover::Tooltip {
    SDL_Engine* engine = nullptr;  // not owned
    std::string key;
    // Owned by the engine's texture map under `key`; only compared and drawn here.
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // What the texture shows.
    std::string text;
    std::string font;
    std::uint32_t size = 0;
    std::uint32_t text_r = 0;
    std::uint32_t text_g = 0;
    std::uint32_t text_b = 0;

    Tooltip() = default;
    Tooltip(const Tooltip&) = delete;
    Tooltip& operator=(const Tooltip&) = delete;
    // The last copy of a hover may go on a page builder's thread: hand the key to the main
    // thread rather than touching the engine's map here.
    ~Tooltip() {
        if (texture != nullptr && engine != nullptr) engine->releaseTexture(key);
    }

    // The texture is still the engine's (a closed window takes its textures along) and
    // shows what the view asks for now.
    bool current(const std::string& view_key, const kiv::gui::Hover<std::nullptr_t>& view) const {
        if (texture == nullptr || key != view_key) return false;
        const auto found = engine->textures.find(key);
        if (found == engine->textures.end() || found->second.get() != texture) return false;
        return text == view.text && font == view.font && size == view.size &&
               text_r == view.text_r && text_g == view.text_g && text_b == view.text_b;
    }

    // Takes the texture out of the engine's map, which destroys it, if it is still there.
    void release() {
        if (texture != nullptr && engine != nullptr) {
            const auto found = engine->textures.find(key);
            if (found != engine->textures.end() && found->second.get() == texture) {
                engine->textures.erase(found);
            }
        }
        texture = nullptr;
    }
};

SDL_DrawerHover::SDL_DrawerHover(SDL_Engine* engine)
    : engine(engine), tooltip(std::make_shared<Tooltip>()) {
    tooltip->engine = engine;
}

void SDL_DrawerHover::operator()(kiv::gui::Hover<std::nullptr_t>* view) {
    SDL_Renderer* renderer = engine->findRenderer(view->window);
    WindowCanvas* canvas = engine->findCanvas(view->window);
    if (renderer == nullptr || canvas == nullptr) return;
    if (!pointer_inside(*view, engine->mouse_x, engine->mouse_y)) return;
    if (SDL_GetRenderWindow(renderer) != SDL_GetMouseFocus()) return;

    kiv::assert::check_boolean(!view->text.empty(), kFile, __LINE__);
    kiv::assert::check_contains(engine->windows, view->window, kFile, __LINE__, "");
    SDL_Window* window = engine->windows.at(view->window).get();
    int window_w = 0;
    int window_h = 0;
    kiv::assert::check_boolean(SDL_GetWindowSize(window, &window_w, &window_h), kFile, __LINE__,
                               SDL_GetError());

    const std::string key = view->window + view->id;
    if (!tooltip->current(key, *view)) {
        tooltip->release();
        const std::string font_key = view->font + std::to_string(view->size);
        kiv::assert::check_contains(engine->fonts, font_key, kFile, __LINE__, "");
        TTF_Font* font = engine->fonts.at(font_key).get();
        // Alpha 0: the font library then draws the glyphs fully opaque.
        const SDL_Color colour{static_cast<Uint8>(view->text_r), static_cast<Uint8>(view->text_g),
                               static_cast<Uint8>(view->text_b), 0};
        const int wrap = static_cast<int>(view->calc_text_width() + 10);
        const std::string shown = kiv::gui::drawable(view->text);
        SurfaceHandle surface(
            TTF_RenderText_Blended_Wrapped(font, shown.c_str(), shown.size(), colour, wrap));
        try {
            kiv::assert::check_pointer(surface.get(), kFile, __LINE__,
                                       shown + ", " + std::to_string(shown.size()) + ", " +
                                           std::to_string(wrap) + SDL_GetError());
        } catch (const kiv::assert::Error&) {
            // Already reported; no tooltip this frame, the next one tries again.
            return;
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface.get());
        kiv::assert::check_pointer(texture, kFile, __LINE__, SDL_GetError());
        engine->textures.insert_or_assign(key, engine->ownTexture(texture));
        tooltip->key = key;
        tooltip->texture = texture;
        tooltip->width = surface->w;
        tooltip->height = surface->h;
        tooltip->text = view->text;
        tooltip->font = view->font;
        tooltip->size = view->size;
        tooltip->text_r = view->text_r;
        tooltip->text_g = view->text_g;
        tooltip->text_b = view->text_b;
    }
    kiv::assert::check_pointer(tooltip->texture, kFile, __LINE__);

    const auto placed =
        place_tooltip(TooltipAnchor{view->x, view->y, view->w, view->h}, tooltip->width,
                      tooltip->height, view->pos, view->calc_text_width(), window_w, window_h);
    kiv::assert::check_boolean(placed.has_value(), kFile, __LINE__,
                               "[DRAWER] HOVER POSITION OUT OF RANGE");
    const SDL_FRect source{0.0F, 0.0F, static_cast<float>(tooltip->width),
                           static_cast<float>(tooltip->height)};
    const SDL_FRect destination{static_cast<float>(placed->x), static_cast<float>(placed->y),
                                static_cast<float>(placed->w), static_cast<float>(placed->h)};

    canvas->fill(destination, drawColour(view->r, view->g, view->b, view->a));
    try {
        kiv::assert::check_boolean(canvas->texture(tooltip->texture, source, destination), kFile,
                                   __LINE__, SDL_GetError());
    } catch (const std::exception& error) {
        std::cout << "[ERROR] HOVER DESTROY TEXT TEXTURE" << std::endl;
        tooltip->release();
        std::cout << error.what() << std::endl;
    }
}

}  // namespace kiv::gui::sdl
