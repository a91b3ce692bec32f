#pragma once
// A font measure without a font, set like the shipped one at 18 px: a one-byte character is
// 9 pixels wide, any longer one (kana, kanji, the ellipsis, the NUL mark) 18, lines 18 apart;
// a zero-width space and a soft hyphen, as the font sets them, 0.
// Counts the bytes it was handed, so that a test can see how much of a text was measured.
#include <cstddef>
#include <string_view>

#include "gui/text/text_fit.hpp"

namespace kiv::test {

class MonoMeasure : public kiv::gui::text_fit::TextMeasure {
  public:
    std::size_t fitting(std::string_view text, int width) const override {
        measured += text.size();
        int used = 0;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t next = kiv::gui::text_fit::advance(text, at, 1);
            used += advance_of(text.substr(at, next - at));
            if (used > width) break;
            at = next;
        }
        return at;
    }
    int width(std::string_view text) const override {
        measured += text.size();
        int used = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t next = kiv::gui::text_fit::advance(text, at, 1);
            used += advance_of(text.substr(at, next - at));
            at = next;
        }
        return used;
    }
    int narrowest() const override { return 3; }
    int line_height() const override { return 18; }

    // Bytes handed to fitting() and width() so far.
    mutable std::size_t measured = 0;

  private:
    static int advance_of(std::string_view character) {
        if (character == "\u200B" || character == "\u00AD") return 0;
        return character.size() == 1 ? 9 : 18;
    }
};

}  // namespace kiv::test
