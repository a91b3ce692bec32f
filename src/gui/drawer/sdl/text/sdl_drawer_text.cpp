#include "gui/drawer/sdl/text/sdl_drawer_text.hpp"

#include <algorithm>
#include <exception>
#include <iostream>

#include "assert/assert.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"
#include "gui/text/text_display.hpp"

namespace kiv::gui::sdl {

namespace {
constexpr const char* source = "src/gui/drawer/sdl/text/sdl_drawer_text";

std::uint32_t packColour(const kiv::gui::Text<std::nullptr_t>& view) {
    return (view.text_r & 0xFFU) << 16 | (view.text_g & 0xFFU) << 8 | (view.text_b & 0xFFU);
}
}  // namespace

SDL_DrawerText::Cache::~Cache() {
    // The last copy of a text may go on a page builder's thread: hand the key to the
    // main thread rather than touching the engine's map here.
    if (!key.empty()) engine->releaseTexture(key);
}

SDL_DrawerText::SDL_DrawerText(SDL_Engine* engine) : cache(std::make_shared<Cache>()) {
    cache->engine = engine;
}

void SDL_DrawerText::operator()(kiv::gui::Text<std::nullptr_t>* view) const {
    SDL_Engine* engine = cache->engine;
    SDL_Renderer* renderer = engine->findRenderer(view->window);
    WindowCanvas* canvas = engine->findCanvas(view->window);
    if (renderer == nullptr || canvas == nullptr) return;
    if (view->caret < 0 && view->text.empty()) return;

    const std::string key = view->window + view->id;
    const std::string font_key = view->font + std::to_string(view->size);
    const std::string shown =
        text_display::for_screen(view->text, view->composition, view->caret, view->masked);
    // Besides the text and the caret, the composition, the font, the wrap width and the
    // colour decide what the texture shows: a change of any of them renders it again.
    const bool reusable = shown == cache->shown && font_key == cache->font_key &&
                          view->w == cache->wrap_width && packColour(*view) == cache->colour &&
                          engine->textures.contains(key);
    if (!reusable) {
        engine->textures.erase(key);
        if (cache->key != key && !cache->key.empty()) engine->textures.erase(cache->key);
        cache->key = key;
        cache->shown = shown;
        cache->font_key = font_key;
        cache->wrap_width = view->w;
        cache->colour = packColour(*view);
        kiv::assert::check_contains(engine->fonts, font_key, source, __LINE__, "");
        TTF_Font* font = engine->fonts.at(font_key).get();
        if (shown.empty()) return;
        // Alpha 0: the font library then draws the glyphs fully opaque.
        const SDL_Color colour{static_cast<Uint8>(view->text_r), static_cast<Uint8>(view->text_g),
                               static_cast<Uint8>(view->text_b), 0};
        SDL_Surface* surface = TTF_RenderText_Blended_Wrapped(font, shown.c_str(), shown.size(),
                                                              colour, static_cast<int>(view->w));
        kiv::assert::check_pointer(surface, source, __LINE__,
                                   shown + ", " + std::to_string(shown.size()) + ", " +
                                       std::to_string(view->w) + SDL_GetError());
        const SurfaceHandle owned_surface(surface);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        kiv::assert::check_pointer(texture, source, __LINE__, SDL_GetError());
        engine->textures.insert_or_assign(key, engine->ownTexture(texture));
        cache->texture_w = surface->w;
        cache->texture_h = surface->h;
    }

    SDL_Texture* texture = engine->findTexture(key);
    kiv::assert::check_pointer(texture, source, __LINE__, SDL_GetError());
    const float w =
        static_cast<float>(std::min(static_cast<std::uint32_t>(cache->texture_w), view->w));
    const float h =
        static_cast<float>(std::min(static_cast<std::uint32_t>(cache->texture_h), view->h));
    const SDL_FRect from{0.0F, 0.0F, w, h};
    const SDL_FRect to{static_cast<float>(view->x), static_cast<float>(view->y), w, h};
    try {
        kiv::assert::check_boolean(canvas->texture(texture, from, to), source, __LINE__,
                                   SDL_GetError());
    } catch (const std::exception& error) {
        std::cout << "[ERROR] RENDER DESTROY TEXT TEXTURE" << std::endl;
        if (engine->textures.contains(key)) engine->destroyTextures(key);
        std::cout << error.what() << std::endl;
    }
}

}  // namespace kiv::gui::sdl
