#pragma once
// Whether a font can draw what the client shows. A font file cut short still opens (its
// glyphs are read only when drawn), and every text of the program would then be blank
// without a word; drawing a sample once at start tells it.
#include <SDL3_ttf/SDL_ttf.h>

#include <string>
#include <string_view>

namespace kiv::gui::sdl {

// Kana, kanji and digits, as the pages show them.
inline constexpr std::string_view font_sample = "かなカナ勘定科目仕訳帳 0123456789";

// Why the font cannot draw the sample to a picture with ink in it: the font library's
// reason, or that the picture stayed empty (with the library's reason when it gave one).
// Empty when it can.
std::string font_sample_fault(TTF_Font* font);

}  // namespace kiv::gui::sdl
