#pragma once
// Whether a font can draw what the client shows. A font file cut short or damaged still opens
// (its glyphs are read only when drawn), and so does a font without Japanese; every kana or
// kanji of the program would then be blank or an empty box without a word. Asking the font for
// each character of a sample, then drawing each once at start, tells it.
#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <array>
#include <string>
#include <string_view>

namespace kiv::gui::sdl {

// One kind of character the pages show, and the characters that stand for it (UTF-8). Each kind
// is judged apart: the digits lie first in the shipped font's file, so a file cut short or
// zeroed from some point on still draws them when no kana or kanji is left.
struct FontSample {
    std::string_view kind;
    std::string_view characters;
};
inline constexpr std::array<FontSample, 3> font_samples{{
    {"kana", "かなカナ"},
    {"kanji", "勘定科目仕訳帳"},
    {"digits", "0123456789"},
}};

// Why the font cannot draw the samples; empty when it can. The first character it has no glyph
// for ("lacks kana: か U+304B"); else the first whose picture has no ink, cannot be made or
// cannot be read, with the library's reason where it gave one.
std::string font_sample_fault(TTF_Font* font);

// What a picture holds: ink (a pixel not fully transparent), none, or nothing known because it
// could not be read (its conversion or lock failed; SDL's reason is set).
enum class PictureInk { some, none, unreadable };
PictureInk picture_ink(SDL_Surface* picture);

}  // namespace kiv::gui::sdl
