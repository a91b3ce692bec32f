// A NUL of a text is drawn as U+2400 SYMBOL FOR NULL: in what a text view shows, with the
// caret still a byte index into the text itself, and in the width estimates, which count the
// mark in its place.
#include <gtest/gtest.h>

#include <string>

#include "gui/text/calc_text_width.hpp"
#include "gui/text/drawable.hpp"
#include "gui/text/text_display.hpp"
#include "gui/text/text_entry.hpp"
#include "gui/view/hover.hpp"

using namespace std::string_literals;

namespace {
namespace nul_display = kiv::gui::text_display;
// The mark in UTF-8 is three bytes long, so a drawn text grows by two bytes for each NUL.
const std::string nul_sign = "\u2400";

// A text holding NULs, and the same text with the mark in their place.
struct NulText {
    std::string text;
    std::string drawn;
};
// The s suffix makes std::string keep the embedded NULs; a plain literal would end the text at the
// first one.
const NulText nul_texts[] = {
    {"\0"s, nul_sign},
    {"\0ab"s, nul_sign + "ab"},
    {"a\0c"s, "a" + nul_sign + "c"},
    {"ab\0"s, "ab" + nul_sign},
    {"a\0\0\0b"s, "a" + nul_sign + nul_sign + nul_sign + "b"},
    {"勘定\0科目"s, "勘定" + nul_sign + "科目"},
};
}  // namespace

TEST(DrawableText, EachNulBecomesTheMarkAndNothingElseChanges) {
    EXPECT_EQ(kiv::gui::nul_mark, nul_sign);
    for (const auto& c : nul_texts) EXPECT_EQ(kiv::gui::drawable(c.text), c.drawn) << c.drawn;
    const NulText cases[] = {
        {"", ""},
        {"勘定科目", "勘定科目"},
        {nul_sign, nul_sign},
        // other control characters are left to the font library
        {"a\r\n\t\x1B"
         "b\u200F",
         "a\r\n\t\x1B"
         "b\u200F"},
    };
    // Texts without NULs come back unchanged, including the mark itself and other control
    // characters.
    for (const auto& c : cases) EXPECT_EQ(kiv::gui::drawable(c.text), c.drawn) << c.drawn;
}

TEST(DrawableText, ShownTextsPlaceTheCaretByByteThenDrawTheMarks) {
    // Carets below count bytes of this text: the NULs sit at bytes 1 and 2, so caret 2 falls
    // between them and caret 3 after them.
    const std::string text = "a\0\0b"s;                   // bytes 61 00 00 62
    const std::string kana = "\xE3\x81\x8B\xE3\x81\xAA";  // かな
    const std::string two = nul_sign + nul_sign;
    struct Case {
        const char* name;
        std::string shown;
        std::string expected;
    };
    // A caret of -1 draws no caret mark, and a masked text gets one star per byte of the raw text,
    // so the two NULs give two stars, not the mark's six bytes.
    const Case cases[] = {
        {"screen, caret between the nuls", nul_display::for_screen(text, "", 2, false),
         "a" + nul_sign + "|" + nul_sign + "b"},
        {"screen, caret after them", nul_display::for_screen(text, "", 3, false), "a" + two + "|b"},
        {"screen, no focus", nul_display::for_screen(text, "", -1, false), "a" + two + "b"},
        {"screen, a nul in the composition", nul_display::for_screen("ab", "x\0"s, 1, false),
         "ax" + nul_sign + "|b"},
        {"screen, masked: one star per byte", nul_display::for_screen(text, "", 1, true), "****"},
        {"capture, caret at 1", nul_display::for_capture(text, "", -1, -1, 1, false),
         "a|" + two + "b"},
        {"capture, composition between the nuls",
         nul_display::for_capture(text, kana, 1, 0, 2, false),
         "a" + nul_sign + "\xE3\x81\x8B|\xE3\x81\xAA" + nul_sign + "b"},
        {"capture, only a nul", nul_display::for_capture("\0"s, "", -1, -1, -1, false), nul_sign},
        {"capture, masked: one star per byte", nul_display::for_capture(text, "", -1, -1, -1, true),
         "****"},
    };
    // The expected texts show the caret as | and every NUL, in the text or in the composition, as
    // the mark.
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected) << c.name;
}

TEST(DrawableText, KeysStepOverAndEraseANulAsOneCharacter) {
    struct Case {
        std::string text;
        std::int32_t caret;
        std::string key;
        std::string text_after;
        std::int32_t caret_after;
    };
    // RIGHT from caret 1 in the NUL-then-勘 text moves to 4, over the three UTF-8 bytes of 勘, while
    // each NUL is stepped over or erased as a single byte.
    const Case cases[] = {
        {"a\0\0b"s, 4, "LEFT", "a\0\0b"s, 3},  {"a\0\0b"s, 3, "LEFT", "a\0\0b"s, 2},
        {"a\0\0b"s, 1, "RIGHT", "a\0\0b"s, 2}, {"a\0\0b"s, 3, "BACKSPACE", "a\0b"s, 2},
        {"\0"s, 1, "BACKSPACE", "", 0},        {"\0勘"s, 1, "RIGHT", "\0勘"s, 4},
        {"a\0"s, 2, "x", "a\0x"s, 3},
    };
    for (const auto& c : cases) {
        kiv::gui::TextFields field;
        field.text = c.text;
        field.caret = c.caret;
        // Each case feeds one key, with the remaining input fields empty or zero.
        kiv::gui::TextInputState input{c.key, "", 0, 0, {}};
        kiv::gui::apply_text_input(field, input);
        EXPECT_EQ(field.text, c.text_after) << c.key << " at " << c.caret;
        EXPECT_EQ(field.caret, c.caret_after) << c.key << " at " << c.caret;
    }
}

TEST(DrawableText, WidthEstimatesCountANulAsTheMark) {
    for (const auto& c : nul_texts) {
        // At size 36 the estimate for each NUL text must equal the one for its drawn form, both in
        // the free function and in the hover tip.
        EXPECT_EQ(calc_text_width(c.text, 36), calc_text_width(c.drawn, 36)) << c.drawn;
        kiv::gui::Hover<std::nullptr_t> tip;
        tip.text = c.text;
        tip.size = 36;
        EXPECT_EQ(tip.calc_text_width(), calc_text_width(c.drawn, 36)) << c.drawn;
    }
    // a NUL counts a whole size, not the half of a one-byte character
    EXPECT_EQ(calc_text_width("\0"s, 36), 54u);
    // Each one-byte character counts 18 at size 36, so "ac" is 36 and the NUL between them adds a
    // whole 36.
    EXPECT_EQ(calc_text_width("a\0c"s, 36), 72u);
    EXPECT_EQ(calc_text_width("ac", 36), 36u);
}
