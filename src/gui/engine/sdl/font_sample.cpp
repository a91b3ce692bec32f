#include "gui/engine/sdl/font_sample.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "gui/engine/sdl/sdl_owned.hpp"

namespace kiv::gui::sdl {

namespace {

// One character of a sample, as a reason names it: "kana: か U+304B".
struct SampleCharacter {
    std::string_view kind;
    std::string_view text;
    Uint32 code;

    std::string named() const {
        char code_text[16];
        std::snprintf(code_text, sizeof code_text, "U+%04X", static_cast<unsigned>(code));
        return std::string(kind) + ": " + std::string(text) + " " + code_text;
    }
};

// `judge` over every character of the samples in order; the first fault it gives, or empty.
template <class Judge>
std::string first_fault(const Judge& judge) {
    for (const FontSample& sample : font_samples) {
        const char* at = sample.characters.data();
        std::size_t left = sample.characters.size();
        while (left > 0) {
            const char* begin = at;
            const Uint32 code = SDL_StepUTF8(&at, &left);
            std::string fault = judge(SampleCharacter{
                sample.kind, std::string_view(begin, static_cast<std::size_t>(at - begin)), code});
            if (!fault.empty()) return fault;
        }
    }
    return {};
}

// SDL's reason after ": ", or nothing when it gave none.
std::string said_by_sdl() {
    const std::string said = SDL_GetError();
    return said.empty() ? said : ": " + said;
}

// Each glyph drawn alone: a kind whose glyphs are partly gone still draws some ink as a whole.
std::string drawing_fault(TTF_Font* font, const SampleCharacter& character) {
    SDL_ClearError();
    const SurfaceHandle picture(
        TTF_RenderGlyph_Blended(font, character.code, SDL_Color{255, 255, 255, 255}));
    if (!picture) return "no picture made of " + character.named() + said_by_sdl();
    switch (picture_ink(picture.get())) {
        case PictureInk::some:
            return {};
        case PictureInk::unreadable:
            return "the picture of " + character.named() + " cannot be read" + said_by_sdl();
        case PictureInk::none:
            break;
    }
    // The font library takes a glyph whose outline lies past the file's end, or is zeros, for
    // an empty one and says nothing, so the reason is what the picture shows.
    return "draws nothing of " + character.named() + ", the file may be cut short or damaged" +
           said_by_sdl();
}

}  // namespace

PictureInk picture_ink(SDL_Surface* picture) {
    SurfaceHandle converted;
    if (picture->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurface(picture, SDL_PIXELFORMAT_ARGB8888));
        if (!converted) return PictureInk::unreadable;
        picture = converted.get();
    }
    if (!SDL_LockSurface(picture)) return PictureInk::unreadable;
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
    return ink ? PictureInk::some : PictureInk::none;
}

std::string font_sample_fault(TTF_Font* font) {
    // Every glyph asked for first: a font without one draws an empty box in its place, which has
    // ink, so only the font can say the glyph is not there.
    std::string fault = first_fault([font](const SampleCharacter& character) {
        return TTF_FontHasGlyph(font, character.code) ? std::string()
                                                      : "lacks " + character.named();
    });
    if (!fault.empty()) return fault;
    return first_fault(
        [font](const SampleCharacter& character) { return drawing_fault(font, character); });
}

}  // namespace kiv::gui::sdl
