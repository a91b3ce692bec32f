#include "gui/capturer/sdl/text/sdl_capturer_text.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "assert/assert.hpp"
#include "gui/capturer/sdl/capture_protocol.hpp"
#include "gui/capturer/sdl/fill/opaque_fill.hpp"
#include "gui/drawer/sdl/text/fitted_text.hpp"
#include "gui/engine/sdl/sdl_check.hpp"
#include "gui/text/text_display.hpp"
#include "gui/text/text_fit.hpp"

namespace kiv::gui::sdl {

namespace {
constexpr const char* source = "src/gui/capturer/sdl/text/sdl_capturer_text";

struct TextPaint {
    // what the view shows (caret, composition, mask and NUL marks applied), worked out when
    // it is queued
    std::string shown;
    // bytes of `shown` up to the caret mark's end, which stays in view while it is edited
    std::optional<std::size_t> caret_end;
    bool composing;
    TTF_Font* font;  // owned by the engine
    std::uint32_t size;
    std::int32_t x;
    std::int32_t y;
    std::uint32_t w;
    std::uint8_t text_r, text_g, text_b;
    std::uint8_t r, g, b;

    void operator()(SDL_Surface* surface, SDL_Rect area) const {
        if (shown.empty()) return;
        // The strip is one line: the text is cut to the view's width with the same measure
        // as a text drawn live, and no wider than the picture it is painted into.
        const int room = static_cast<int>(std::min<std::int64_t>(w, surface->w));
        const std::string fitted =
            text_fit::fit_box(shown, text_fit::Box{room, 0}, FontMeasure(font), caret_end).text;
        // the strip behind the text: w wide, one line and two pixels high
        const SDL_Rect strip = onSurface(x, y, w, size + 2, area);
        check_call(fillOpaque(surface, strip, r, g, b), source, __LINE__);
        if (fitted.empty()) return;

        // The whole line is red while the input method composes. Alpha 0: the font library
        // then draws the glyphs fully opaque.
        const SDL_Color colour =
            composing ? SDL_Color{255, 0, 0, 0} : SDL_Color{text_r, text_g, text_b, 0};
        const RenderedText rendered = render_fitted(font, fitted, colour);
        // a text the font draws nothing of: a blank cell, not a fault
        if (rendered.blank) return;
        try {
            check_made(rendered.surface.get(), source, __LINE__,
                       fitted + ", " + std::to_string(fitted.size()) + ", " + std::to_string(w));
        } catch (const kiv::assert::Error&) {
            // Already reported, once: the cell is painted again only when its text changes.
            return;
        }
        SDL_Rect to = onSurface(x, y, w, size, area);
        check_call(SDL_BlitSurface(rendered.surface.get(), nullptr, surface, &to), source,
                   __LINE__);
    }
};

// The strip is w wide and one line high; the glyphs are one line cut to w (a glyph may reach
// below the strip), and twice the font size leaves room for the ellipsis alone should w be
// narrower than it.
PaintFootprint footprint(const kiv::gui::Text<std::nullptr_t>& view) {
    const std::int64_t wide = std::max<std::int64_t>(view.w, 2 * std::int64_t{view.size});
    const int width = static_cast<int>(std::min<std::int64_t>(wide, INT32_MAX));
    return PaintFootprint::within(SDL_Rect{view.x, view.y, width, INT32_MAX});
}

}  // namespace

void SDL_CapturerText::operator()(kiv::gui::Text<std::nullptr_t>* view) const {
    SDL_Capture* capture = captureOf(engine, *view);
    if (capture == nullptr) return;
    const std::string font_key = view->font + std::to_string(view->size);
    TTF_Font* font = engine->requireFont(font_key, source, __LINE__);
    TextPaint paint{
        text_display::for_capture(view->text, view->composition, view->composition_start,
                                  view->composition_length, view->caret, view->masked),
        text_display::capture_caret_end(view->text, view->composition, view->composition_start,
                                        view->composition_length, view->caret, view->masked),
        !view->composition.empty(),
        font,
        view->size,
        view->x,
        view->y,
        view->w,
        static_cast<std::uint8_t>(view->text_r),
        static_cast<std::uint8_t>(view->text_g),
        static_cast<std::uint8_t>(view->text_b),
        view->r,
        view->g,
        view->b};
    const bool shows_nothing = paint.shown.empty();
    if (!skipUnseenPaint(*engine, *capture, view, shows_nothing) &&
        !queuePaint(*capture, view, std::move(paint), footprint(*view)))
        return;
    view->captured_text = view->text;
    view->captured_composition = view->composition;
    view->captured_composition_start = view->composition_start;
    view->captured_composition_length = view->composition_length;
    view->captured_caret = view->caret;
}

}  // namespace kiv::gui::sdl
