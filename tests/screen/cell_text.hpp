#pragma once
// What a table cell shows of its text, read from the pixels: drawn whole (its ink as wide as the
// shipped font draws the text, and no cut mark), or cut with the mark at its end.
#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <memory>
#include <string>

#include "gui/view/text.hpp"
#include "harness.hpp"
#include "ink_marks.hpp"

namespace kiv::screen {

// The shipped font at one size, for the width a text is drawn at.
class CellFont {
  public:
    explicit CellFont(float size) {
        TTF_Init();
        const auto path = Harness::staged_tree() / "share" / "ttf" / KIV_DEFAULT_FONT;
        font_.reset(TTF_OpenFont(path.string().c_str(), size));
    }
    bool loaded() const { return font_ != nullptr; }
    int width(const std::string& text) const {
        int w = 0, h = 0;
        if (!font_ || !TTF_GetStringSize(font_.get(), text.c_str(), 0, &w, &h)) return -1;
        return w;
    }

  private:
    struct Close {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    std::unique_ptr<TTF_Font, Close> font_;
};

// Dark text on a light cell: the whole text, as wide as the font draws it (its side bearings
// may take a few pixels off the ink), without a cut mark.
inline bool drawn_whole(const Harness& h, const std::string& window, const SDL_Rect& cell,
                        const std::string& text, const CellFont& font) {
    const auto spots = ink_spots(h, window, cell, dark_ink);
    if (spots.empty() || ends_in_cut_mark(spots)) return false;
    const int span = ink_right(spots) - spots.front().x0 + 1;
    const int width = font.width(text);
    return span <= width && span + 4 >= width;
}

inline bool shows_cut_mark(const Harness& h, const std::string& window, const SDL_Rect& cell) {
    return ends_in_cut_mark(ink_spots(h, window, cell, dark_ink));
}

}  // namespace kiv::screen
