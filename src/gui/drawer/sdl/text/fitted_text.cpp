#include "gui/drawer/sdl/text/fitted_text.hpp"

#include <algorithm>
#include <climits>

namespace kiv::gui::sdl {

std::size_t FontMeasure::fitting(std::string_view text, int width) const {
    // The font library reads a length of 0 as "up to the NUL" and a width of 0 as "no limit".
    if (text.empty() || width <= 0) return 0;
    std::size_t length = 0;
    if (!TTF_MeasureString(font, text.data(), text.size(), width, nullptr, &length)) return 0;
    return std::min(length, text.size());
}

int FontMeasure::width(std::string_view text) const {
    if (text.empty()) return 0;
    int w = 0;
    int h = 0;
    if (!TTF_GetStringSize(font, text.data(), text.size(), &w, &h)) return INT_MAX;
    return w;
}

int FontMeasure::narrowest() const {
    return std::max(1, TTF_GetFontHeight(font) / 5);
}

int FontMeasure::line_height() const {
    return std::max(1, TTF_GetFontLineSkip(font));
}

namespace {
// None of the lines has any width.
bool draws_nothing(const FontMeasure& measure, std::string_view fitted) {
    while (!fitted.empty()) {
        const std::size_t end = std::min(fitted.find('\n'), fitted.size());
        if (measure.width(fitted.substr(0, end)) != 0) return false;
        fitted.remove_prefix(std::min(end + 1, fitted.size()));
    }
    return true;
}
}  // namespace

RenderedText render_fitted(TTF_Font* font, const std::string& fitted, SDL_Color colour) {
    // A wrap width of 0 breaks the lines only where the cut put a '\n'.
    RenderedText rendered{SurfaceHandle(TTF_RenderText_Blended_Wrapped(font, fitted.c_str(),
                                                                       fitted.size(), colour, 0)),
                          false};
    // Measured only after a refusal: most texts draw.
    if (!rendered.surface) rendered.blank = draws_nothing(FontMeasure(font), fitted);
    return rendered;
}

SizedTexture texture_within(SDL_Renderer* renderer, SDL_Surface* surface, std::uint32_t side) {
    const int limit = static_cast<int>(std::min<std::uint32_t>(side, INT_MAX));
    const int w = std::min(surface->w, limit);
    const int h = std::min(surface->h, limit);
    if (w == surface->w && h == surface->h)
        return {SDL_CreateTextureFromSurface(renderer, surface), w, h};
    // The part shares the surface's pixels: nothing is copied but what the texture takes.
    SDL_Surface* part =
        SDL_CreateSurfaceFrom(w, h, surface->format, surface->pixels, surface->pitch);
    if (part == nullptr) return {};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, part);
    SDL_DestroySurface(part);
    return {texture, w, h};
}

}  // namespace kiv::gui::sdl
