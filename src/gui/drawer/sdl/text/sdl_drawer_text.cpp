/*
 * Draws a Text view through one cache shared by every copy of the drawer. Each call compares the
 * view's shown fields and the renderer's texture limit with what the kept texture was made from.
 * Only on a change does it cut the text with text_fit, render it through fitted_text and store the
 * texture in the engine's map under window name plus view id. Every call then copies the texture's
 * top-left part, never larger than the view's box, onto the window's canvas. The cache's
 * destructor queues its key for the engine to release.
 */
#include "gui/drawer/sdl/text/sdl_drawer_text.hpp"

#include <algorithm>
#include <exception>
#include <iostream>

#include "assert/assert.hpp"
#include "gui/drawer/sdl/text/fitted_text.hpp"
#include "gui/drawer/sdl/texture_limit.hpp"
#include "gui/engine/sdl/sdl_check.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"
#include "gui/text/text_display.hpp"
#include "gui/text/text_fit.hpp"

namespace kiv::gui::sdl {

namespace {
constexpr const char* source = "src/gui/drawer/sdl/text/sdl_drawer_text";

// Packs the low byte of each channel as 0xRRGGBB, so one integer compare catches a change of any
// channel; r=1, g=2, b=3 gives 0x010203.
std::uint32_t packColour(const kiv::gui::Text<std::nullptr_t>& view) {
    return (view.text_r & 0xFFU) << 16 | (view.text_g & 0xFFU) << 8 | (view.text_b & 0xFFU);
}

// The cheap fields are compared first and the text last: with short-circuiting, a long text's
// string compare runs only when everything else already matches.
bool shows_same(const SDL_DrawerText::Cache& cache, const kiv::gui::Text<std::nullptr_t>& view,
                const std::string& font_key, std::uint32_t side) {
    return view.caret == cache.caret && view.masked == cache.masked && view.w == cache.box_w &&
           view.h == cache.box_h && side == cache.side && packColour(view) == cache.colour &&
           font_key == cache.font_key && view.composition == cache.composition &&
           view.text == cache.text;
}

void remember(SDL_DrawerText::Cache& cache, const kiv::gui::Text<std::nullptr_t>& view,
              const std::string& font_key, std::uint32_t side) {
    cache.text = view.text;
    cache.composition = view.composition;
    cache.caret = view.caret;
    cache.masked = view.masked;
    cache.font_key = font_key;
    cache.box_w = view.w;
    cache.box_h = view.h;
    cache.colour = packColour(view);
    cache.side = side;
    cache.blank = false;
}

// Clamps a box side to the renderer's limit before it reaches text_fit; a box 20000 wide with a
// side of 16384 is fitted to 16384.
int within(std::uint32_t length, std::uint32_t side) {
    return static_cast<int>(std::min(length, side));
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
    // No caret and no text leaves nothing to show; an empty field that shows its caret still goes
    // on.
    if (view->caret < 0 && view->text.empty()) return;

    // The window name leads the key, and destroyWindow erases every texture whose key contains
    // that name, so this texture goes with its window.
    const std::string key = view->window + view->id;
    const std::string font_key = view->font + std::to_string(view->size);
    const std::uint32_t side = longest_side(renderer);
    // Besides the text and the caret, the composition, the font, the box and the colour
    // decide what the texture shows: a change of any of them renders it again.
    const bool reusable = cache->key == key && shows_same(*cache, *view, font_key, side) &&
                          (cache->blank || engine->textures.contains(key));
    if (!reusable) {
        engine->textures.erase(key);
        // When the cache moves to another key, the old texture is dropped too, so one cache keeps
        // at most one texture in the map.
        if (cache->key != key && !cache->key.empty()) engine->textures.erase(cache->key);
        cache->key = key;
        remember(*cache, *view, font_key, side);
        TTF_Font* font = engine->requireFont(font_key, source, __LINE__);
        const std::string shown =
            text_display::for_screen(view->text, view->composition, view->caret, view->masked);
        // The fields are already remembered, so later frames with the same fields stop at
        // `reusable` without building the text again.
        cache->blank = shown.empty();
        if (cache->blank) return;
        const FontMeasure measure(font);
        const text_fit::Fitted fitted = text_fit::fit_box(
            shown, text_fit::Box{within(view->w, side), within(view->h, side)}, measure,
            text_display::screen_caret_end(view->text, view->composition, view->caret,
                                           view->masked));
        // Empty when the box has no room for even one character.
        cache->blank = fitted.text.empty();
        if (cache->blank) return;
        // Alpha 0: the font library then draws the glyphs fully opaque.
        const SDL_Color colour{static_cast<Uint8>(view->text_r), static_cast<Uint8>(view->text_g),
                               static_cast<Uint8>(view->text_b), 0};
        const RenderedText rendered = render_fitted(font, fitted.text, colour);
        // Blank until it is made: a text that fails is reported once, and the frames after
        // show nothing of it until what it shows changes.
        cache->blank = true;
        if (rendered.blank) return;
        check_made(rendered.surface.get(), source, __LINE__,
                   fitted.text + ", " + std::to_string(fitted.text.size()) + ", " +
                       std::to_string(view->w));
        // The texture may be cut to `side`, so its real size is kept for the copy below rather
        // than the surface's.
        const SizedTexture made = texture_within(renderer, rendered.surface.get(), side);
        check_made(made.texture, source, __LINE__);
        engine->textures.insert_or_assign(key, engine->ownTexture(made.texture));
        cache->blank = false;
        cache->texture_w = made.w;
        cache->texture_h = made.h;
    }
    if (cache->blank) return;

    SDL_Texture* texture = engine->findTexture(key);
    check_made(texture, source, __LINE__);
    // Source and destination share one size, so nothing is scaled; a texture 300 wide in a box 200
    // wide shows its left 200 pixels.
    const float w =
        static_cast<float>(std::min(static_cast<std::uint32_t>(cache->texture_w), view->w));
    const float h =
        static_cast<float>(std::min(static_cast<std::uint32_t>(cache->texture_h), view->h));
    const SDL_FRect from{0.0F, 0.0F, w, h};
    const SDL_FRect to{static_cast<float>(view->x), static_cast<float>(view->y), w, h};
    // A failed copy is logged and the texture destroyed; the `reusable` test then fails next frame
    // and the text is rendered again.
    try {
        check_call(canvas->texture(texture, from, to), source, __LINE__);
    } catch (const std::exception& error) {
        std::cout << "[ERROR] RENDER DESTROY TEXT TEXTURE" << std::endl;
        if (engine->textures.contains(key)) engine->destroyTextures(key);
        std::cout << error.what() << std::endl;
    }
}

}  // namespace kiv::gui::sdl
