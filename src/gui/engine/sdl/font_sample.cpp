#include "gui/engine/sdl/font_sample.hpp"

#include <SDL3/SDL.h>

#include <cstdint>
#include <cstring>

#include "gui/engine/sdl/sdl_owned.hpp"

namespace kiv::gui::sdl {

namespace {

// Whether any pixel of the picture is not fully transparent.
bool has_ink(SDL_Surface* picture) {
    SurfaceHandle converted;
    if (picture->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurface(picture, SDL_PIXELFORMAT_ARGB8888));
        if (!converted) return false;
        picture = converted.get();
    }
    if (!SDL_LockSurface(picture)) return false;
    bool ink = false;
    for (int y = 0; y < picture->h && !ink; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(picture->pixels) +
                          static_cast<std::ptrdiff_t>(y) * picture->pitch;
        for (int x = 0; x < picture->w && !ink; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
            ink = (pixel >> 24) != 0;
        }
    }
    SDL_UnlockSurface(picture);
    return ink;
}

}  // namespace

std::string font_sample_fault(TTF_Font* font) {
    SDL_ClearError();
    const SurfaceHandle picture(TTF_RenderText_Blended(font, font_sample.data(), font_sample.size(),
                                                       SDL_Color{255, 255, 255, 255}));
    if (!picture) {
        std::string reason = SDL_GetError();
        return reason.empty() ? "no picture made of the sample" : reason;
    }
    if (has_ink(picture.get())) return {};
    // The font library takes a glyph whose outline lies past the file's end for an empty one
    // and says nothing, so the reason is what the picture shows.
    std::string reason = "its glyphs draw nothing, the file may be cut short or damaged";
    if (const std::string said = SDL_GetError(); !said.empty()) reason.append(": ").append(said);
    return reason;
}

}  // namespace kiv::gui::sdl
