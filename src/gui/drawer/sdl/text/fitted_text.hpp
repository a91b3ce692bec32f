#pragma once
// The font library's side of cutting a text to its box (gui/text/text_fit.hpp): its
// measurements, the rendering of the cut text, and a texture that never exceeds what the
// renderer can make. Shared by the text and tooltip drawers and the text capturer, so that a
// text is cut alike wherever it shows.
#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gui/engine/sdl/sdl_owned.hpp"
#include "gui/text/text_fit.hpp"

namespace kiv::gui::sdl {

// One font at one size, measured by the font library. Main thread only (the font's thread).
class FontMeasure final : public kiv::gui::text_fit::TextMeasure {
  public:
    explicit FontMeasure(TTF_Font* font) : font(font) {}
    std::size_t fitting(std::string_view text, int width) const override;
    int width(std::string_view text) const override;
    // A fifth of the font's height: narrower than the narrowest letters of any script the
    // client shows (its Latin and kana are half and whole heights wide).
    int narrowest() const override;
    int line_height() const override;

  private:
    TTF_Font* font;  // not owned
};

struct RenderedText {
    SurfaceHandle surface;
    // No surface, and no fault: the font draws nothing of the text (combining marks with
    // nothing to combine with, ...; text_fit has already left out the characters that draw
    // nothing), which the font library refuses to render. The view is blank.
    bool blank = false;
};

// Renders a text that text_fit cut: its lines, joined by '\n', one below the other. No surface
// when the text draws nothing (`blank`) or the font library fails (SDL_GetError tells why).
RenderedText render_fitted(TTF_Font* font, const std::string& fitted, SDL_Color colour);

struct SizedTexture {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
};

// A texture of the surface, or of its top-left part when a side is longer than `side`.
// Null texture when SDL fails.
SizedTexture texture_within(SDL_Renderer* renderer, SDL_Surface* surface, std::uint32_t side);

}  // namespace kiv::gui::sdl
