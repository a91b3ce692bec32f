/*
 * Tests the byte-offset UTF-8 caret helpers, the screen and capture display builders, and
 * apply_text_input, mostly on aAb, whose only character boundaries are bytes 0, 1, 4 and 5. Caret
 * tests step, erase and clamp positions in bytes. Display tests check where the composition and
 * the '|' mark land, and how masking turns text into stars. Entry tests feed a TextInputState into
 * TextFields. They then check the text, caret and composition, and check that the state is
 * consumed. Every part relies on the same boundary rules, so a change in utf8 shows in several
 * tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gui/text/text_display.hpp"
#include "gui/text/utf8.hpp"

namespace utf8 = kiv::gui::utf8;
namespace display = kiv::gui::text_display;

namespace {
// a, U+3042, b: bytes 61 E3 81 82 62
const std::string aAb =
    "a\xE3\x81\x82"
    "b";
}  // namespace

// On aAb the kana takes bytes 1 to 3, so a left step goes 5→4 and 4→1, and a right step goes 1→4.
// At either end the caret holds still instead of wrapping.
TEST(Utf8Caret, StepsOverWholeCharacters) {
    struct Case {
        const char* name;
        // The signature shared by utf8::step_left and utf8::step_right: the text and a byte caret
        // in, the new byte caret out.
        std::int32_t (*step)(const std::string&, std::int32_t);
        std::int32_t from;
        std::int32_t to;
    };
    const Case cases[] = {
        {"left from the end", utf8::step_left, 5, 4},
        {"left over the kana", utf8::step_left, 4, 1},
        {"left at 0 stays", utf8::step_left, 0, 0},
        {"right over the kana", utf8::step_right, 1, 4},
        {"right at the end stays", utf8::step_right, 5, 5},
        {"right from 0", utf8::step_right, 0, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.step(aAb, c.from), c.to) << c.name;
}

// erase_before removes the code point that ends at the caret and returns the caret minus that code
// point's byte count. That gives 4−3=1 for the kana, 5−4=1 for the four-byte character and 4−2=2
// for a two-byte one. A caret at 0 leaves the text unchanged.
TEST(Utf8Caret, BackspaceRemovesExactlyOneCodePoint) {
    struct Case {
        std::string text;
        std::int32_t caret;
        std::string after;
        std::int32_t caret_after;
    };
    const Case cases[] = {
        {aAb, 4, "ab", 1},             // the kana goes whole
        {aAb, 0, aAb, 0},              // nothing before the caret
        {aAb, 5, "a\xE3\x81\x82", 4},  // the letter only
        {"\xE3\x81\x82"
         "b",
         4, "\xE3\x81\x82", 3},                  // "あb" -> "あ"
        {"\xE3\x81\x82", 3, "", 0},              // a lone kana
        {"x\xF0\x9F\x98\x80", 5, "x", 1},        // four-byte character
        {"\xC3\xA9\xC3\xA9", 4, "\xC3\xA9", 2},  // two-byte characters
    };
    for (const auto& c : cases) {
        // erase_before edits its string in place and the cases are const, so each case works on a
        // copy.
        std::string text = c.text;
        EXPECT_EQ(utf8::erase_before(text, c.caret), c.caret_after) << c.text;
        EXPECT_EQ(text, c.after) << c.text;
    }
}

// Carets past the end go to the end, and negative carets go to 0. Carets 2 and 3 fall inside the
// kana's bytes 1 to 3, so both go back to its start at 1, while 4 is already a boundary.
TEST(Utf8Caret, ClampPutsAStaleCaretOnABoundaryInsideTheText) {
    EXPECT_EQ(utf8::clamp_caret(aAb, 40), 5);  // the owner shortened the text
    EXPECT_EQ(utf8::clamp_caret(aAb, 2), 1);   // inside the kana
    EXPECT_EQ(utf8::clamp_caret(aAb, 3), 1);
    EXPECT_EQ(utf8::clamp_caret(aAb, 4), 4);
    EXPECT_EQ(utf8::clamp_caret("", 3), 0);
    EXPECT_EQ(utf8::clamp_caret(aAb, -1), 0);
}

// for_screen inserts the composition at the caret and then the '|' mark. A caret of −1 shows no
// mark, and a caret past the text clamps to its end. Masking shows one star per byte of the text
// alone, with no composition or mark, so "abc" with composition "x" is still three stars.
TEST(TextDisplay, OnScreenShowsCompositionThenCaretMarkAtTheCaret) {
    EXPECT_EQ(display::for_screen("abc", "x", 1, false), "ax|bc");
    EXPECT_EQ(display::for_screen("", "", 0, false), "|");
    EXPECT_EQ(display::for_screen("abc", "", -1, false), "abc");
    EXPECT_EQ(display::for_screen("abc", "x", 2, true), "***");
    // masked Japanese: one star per byte
    EXPECT_EQ(display::for_screen("\xE3\x81\x82", "", -1, true), "***");
    EXPECT_EQ(display::for_screen("", "", 0, true), "");
    // a caret past a replaced text lands at its end
    EXPECT_EQ(display::for_screen("ab", "", 9, false), "ab|");
}

// Here the third argument places the mark by character index inside the composition: index 1 falls
// after the first three-byte kana, and index 2, past the last character, falls after the
// composition. Without a composition, the fifth argument, a byte caret, places the mark. An empty
// capture with no mark, or any empty masked capture, comes back as one space.
TEST(TextDisplay, CaptureMarksTheCompositionSelection) {
    const std::string kana = "\xE3\x81\x8B\xE3\x81\xAA";  // かな
    // index 2 does not exist: the mark goes after the composition
    EXPECT_EQ(display::for_capture("abc", kana, 2, 0, 1, false), "a" + kana + "|bc");
    // index 1: before the second character
    EXPECT_EQ(display::for_capture("abc", kana, 1, 0, 1, false),
              "a\xE3\x81\x8B|\xE3\x81\xAA"
              "bc");
    EXPECT_EQ(display::for_capture("abc", "", -1, -1, 3, false), "abc|");
    EXPECT_EQ(display::for_capture("abc", "", -1, -1, 0, false), "|abc");
    EXPECT_EQ(display::for_capture("", "", -1, -1, -1, false), " ");
    EXPECT_EQ(display::for_capture("", "", -1, -1, 0, false), "|");
    EXPECT_EQ(display::for_capture("abcd", "", -1, -1, 2, true), "****");
    EXPECT_EQ(display::for_capture("", "", -1, -1, 0, true), " ");
    EXPECT_EQ(display::for_capture("", "", -1, -1, -1, true), " ");
}

// The end counts the shown bytes up to and including the mark: "ax|" gives 3 and "abc|" gives 4.
// In "a\0b" with caret 2, 5 = 1 for 'a' + 3 for the shown NUL + 1 for the mark. For the capture
// case, 8 = 1 + the 6 composition bytes + 1. Without a mark, or when masked, there is no end.
TEST(TextDisplay, TheCaretEndCountsTheShownBytesUpToTheMark) {
    const std::string kana = "\xE3\x81\x8B\xE3\x81\xAA";  // かな
    struct Case {
        const char* name;
        std::optional<std::size_t> end;
        std::optional<std::size_t> expected;
    };
    const Case cases[] = {
        {"screen, composition", display::screen_caret_end("abc", "x", 1, false), 3},
        {"screen, at the end", display::screen_caret_end("abc", "", 3, false), 4},
        {"screen, a NUL before the caret",
         display::screen_caret_end(std::string("a\0b", 3), "", 2, false), 5},
        {"screen, no caret", display::screen_caret_end("abc", "", -1, false), std::nullopt},
        {"screen, masked", display::screen_caret_end("abc", "", 1, true), std::nullopt},
        // the mark inside the composition: its end is kept, the whole composition shows
        {"capture, mark inside", display::capture_caret_end("abc", kana, 0, 1, 1, false), 8},
        {"capture, masked", display::capture_caret_end("abc", "", -1, -1, 1, true), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.end, c.expected) << c.name;
}

#include "gui/text/text_entry.hpp"

namespace {
// One row of the entry table: the starting text and caret, the TextInputState fields, then the
// expected text, caret and composition. The defaults keep rows with no composition short.
struct Entry {
    std::string text;
    std::int32_t caret;
    std::string input;
    std::string editing = "";
    std::int32_t start = 0;
    std::int32_t length = 0;
    std::string text_after;
    std::int32_t caret_after;
    std::string composition_after = "";
};
}  // namespace

// A key name moves or erases, while any other input is committed text. Committed text is inserted
// at the caret, which then advances by its byte length: kana2 at caret 1 gives 1+6=7. An input of
// a space, or one led by a space as " x", types nothing, but the three-byte ideographic space is
// typed. A stale caret is clamped first: 9 in "ab" becomes 2 before the backspace. Stray
// continuation bytes join the character before them, so inserting "x" at 0 leaves the caret at 3.
TEST(TextEntry, AppliesKeysCommittedTextAndCompositionByTheRules) {
    const std::string ab = "ab";
    const std::string kana2 = "\xE3\x81\x82\xE3\x81\x84";  // あい
    const std::string ka = "\xE3\x81\x8B";
    const Entry cases[] = {
        {aAb, 5, "LEFT", "", 0, 0, aAb, 4},
        {aAb, 4, "LEFT", "", 0, 0, aAb, 1},
        {aAb, 1, "RIGHT", "", 0, 0, aAb, 4},
        {aAb, 5, "RIGHT", "", 0, 0, aAb, 5},
        {aAb, 0, "LEFT", "", 0, 0, aAb, 0},
        {aAb, 4, "BACKSPACE", "", 0, 0, ab, 1},
        {aAb, 0, "BACKSPACE", "", 0, 0, aAb, 0},
        {ab, 1, kana2, "", 0, 0, "a" + kana2 + "b", 7},
        {ab, 1, " ", "", 0, 0, ab, 1},  // a space is never typed
        {ab, 1, " x", "", 0, 0, ab, 1},
        {ab, 2, "\xE3\x80\x80", "", 0, 0, ab + "\xE3\x80\x80", 5},  // ideographic space
        {ab, 1, "", ka, 1, 0, ab, 1, ka},                           // composition only
        // a caret beyond a text its owner replaced is put back on the text first
        {ab, 9, "BACKSPACE", "", 0, 0, "a", 1},
        {"\xE3\x81\x82", 2, "x", "", 0, 0, "x\xE3\x81\x82", 1},
        {"\xE3\x81\x82"
         "b",
         4, "BACKSPACE", "", 0, 0, "\xE3\x81\x82", 3},
        // stray continuation bytes (text that is not UTF-8) belong to the character before
        // them: the caret never stops inside them
        {"\x81\x82"
         "b",
         0, "x", "", 0, 0,
         "x\x81\x82"
         "b",
         3},
        // a caret inside them goes back before their character
        {"a\x80", 1, "\xE3\x81\x82", "", 0, 0,
         "\xE3\x81\x82"
         "a\x80",
         3},
        {"a\x80", 2, "\xE3\x81\x82", "", 0, 0, "a\x80\xE3\x81\x82", 5},
    };
    for (const auto& c : cases) {
        kiv::gui::TextFields text;
        text.text = c.text;
        text.caret = c.caret;
        // The last field is the list of earlier inputs from the frame, empty here.
        kiv::gui::TextInputState input{c.input, c.editing, c.start, c.length, {}};
        kiv::gui::apply_text_input(text, input);
        EXPECT_EQ(text.text, c.text_after) << c.input << " at " << c.caret;
        EXPECT_EQ(text.caret, c.caret_after) << c.input << " at " << c.caret;
        EXPECT_EQ(text.composition, c.composition_after) << c.input << " at " << c.caret;
        // Whatever the case, the state comes back empty with start and length at −1, so one state
        // is applied only once.
        EXPECT_TRUE(input.input.empty() && input.editing.empty());
        EXPECT_EQ(input.start, -1);
        EXPECT_EQ(input.length, -1);
    }
}

// An editing string with an empty input sets the composition together with its start and length. A
// later state with both strings empty resets them to "" and −1.
TEST(TextEntry, EmptyInputClearsTheCompositionAndModeFreezesTheEntry) {
    kiv::gui::TextFields text;
    text.text = "ab";
    text.caret = 2;
    kiv::gui::TextInputState input{"", "\xE3\x81\x8B", 1, 0, {}};
    kiv::gui::apply_text_input(text, input);
    EXPECT_EQ(text.composition, "\xE3\x81\x8B");
    EXPECT_EQ(text.composition_start, 1);
    EXPECT_EQ(text.composition_length, 0);

    input = {"", "", 0, 0, {}};  // the composition was cancelled
    kiv::gui::apply_text_input(text, input);
    EXPECT_EQ(text.composition, "");
    EXPECT_EQ(text.composition_start, -1);
    EXPECT_EQ(text.composition_length, -1);

    // After MODE, compositions collect but are not shown until a key or a commit.
    input = {"MODE", "\xE3\x81\x8B", 1, 0, {}};
    // The caller still sees "MODE" in input, and the composition is held back. The next call
    // reuses the same state, so its editing still carries the kana when "x" is typed.
    kiv::gui::apply_text_input(text, input);
    EXPECT_EQ(input.input, "MODE");
    EXPECT_EQ(text.composition, "");
    input.input = "x";
    kiv::gui::apply_text_input(text, input);
    EXPECT_EQ(text.text, "abx");
    EXPECT_EQ(text.composition, "\xE3\x81\x8B");
}

// A key applies only the key. The editing string that came with it is dropped instead of replacing
// the composition, and it is emptied all the same.
TEST(TextEntry, KeysKeepTheShownComposition) {
    kiv::gui::TextFields text;
    text.text = "ab";
    text.caret = 2;
    text.composition = "x";
    kiv::gui::TextInputState input{"LEFT", "y", 0, 0, {}};
    kiv::gui::apply_text_input(text, input);
    EXPECT_EQ(text.caret, 1);
    EXPECT_EQ(text.composition, "x");  // and the update collected with the key is lost
    EXPECT_TRUE(input.editing.empty());
}

// The earlier inputs are applied in order before input. In "keys between", "x" with caret 1
// becomes "xa" at 2, LEFT moves the caret to 1, BACKSPACE leaves "a" at 0, "b" makes "ba" at 1,
// and RIGHT moves it to 2. The composition is dropped there because a key comes last.
TEST(TextEntry, EarlierKeysAndTextsOfTheFrameComeFirstInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> earlier;
        std::string input;
        std::string text_after;
        std::int32_t caret_after;
        std::string composition_after;
        std::string input_after;
    };
    const Case cases[] = {
        {"letters then a commit", {"a", "b"}, "c", "xabc", 4, "か", ""},
        {"keys between", {"a", "LEFT", "BACKSPACE", "b"}, "RIGHT", "ba", 2, "", ""},
        {"a space among them types nothing", {"a", " "}, "b", "xab", 3, "か", ""},
        // a MODE that comes last still freezes the entry, after what came before it
        {"mode last", {"a"}, "MODE", "xa", 2, "", "MODE"},
    };
    for (const auto& c : cases) {
        kiv::gui::TextFields text;
        text.text = "x";
        text.caret = 1;
        // Every case starts from the same one-kana editing string with start 1, so a shown
        // composition of "か" means the last input was committed text.
        kiv::gui::TextInputState input{c.input, "\xE3\x81\x8B", 1, 0, c.earlier};
        kiv::gui::apply_text_input(text, input);
        EXPECT_EQ(text.text, c.text_after) << c.name;
        EXPECT_EQ(text.caret, c.caret_after) << c.name;
        EXPECT_EQ(text.composition, c.composition_after) << c.name;
        EXPECT_EQ(input.input, c.input_after) << c.name;
        EXPECT_TRUE(input.earlier.empty()) << c.name;
    }
}
