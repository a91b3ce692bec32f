#pragma once
// Characters that draw nothing and take no room: Unicode's default-ignorable code points
// (Default_Ignorable_Code_Point of DerivedCoreProperties.txt: soft hyphen, zero-width space and
// joiners, word joiner, byte-order mark, bidirectional marks and isolates, variation selectors,
// the combining grapheme joiner, Hangul fillers, tag characters, ...). A font shows none of them,
// so they neither use up the characters a width can hold nor widen an estimate.
// Combining marks are not among them: they take no room either, but they draw.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "gui/text/utf8.hpp"

namespace kiv::gui::ignorable {

namespace detail {
struct Range {
    char32_t first;
    char32_t last;
};

// Default_Ignorable_Code_Point, in order.
constexpr std::array<Range, 17> ranges{{
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x061C, 0x061C},    // Arabic letter mark
    {0x115F, 0x1160},    // Hangul choseong and jungseong fillers
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian variation selectors and vowel separator
    {0x200B, 0x200F},    // zero-width space, non-joiner, joiner; left-to-right, right-to-left marks
    {0x202A, 0x202E},    // bidirectional embeddings and overrides
    {0x2060, 0x206F},    // word joiner, invisible operators, bidirectional isolates, ...
    {0x3164, 0x3164},    // Hangul filler
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // zero-width no-break space (byte-order mark)
    {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
    {0xFFF0, 0xFFF8},    // unassigned, reserved as ignorable
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical symbol format controls
    {0xE0000, 0xE0FFF},  // tag characters, variation selectors supplement
}};

}  // namespace detail

// Inline, as the cut passes every character of a run of them.
inline bool is_ignorable(char32_t code_point) {
    for (const detail::Range& range : detail::ranges) {
        if (code_point < range.first) return false;
        if (code_point <= range.last) return true;
    }
    return false;
}

struct Character {
    // Byte index after the character; stray continuation bytes belong to the one before them.
    std::size_t end = 0;
    bool ignorable = false;
};

// The character that starts at `at` (< the text's size). A malformed sequence is no
// default-ignorable character: it is drawn as whatever the font makes of it.
inline Character character_at(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t end = at + 1;
    while (end < text.size() && utf8::is_continuation(static_cast<unsigned char>(text[end]))) ++end;
    // Every default-ignorable character takes two to four bytes.
    const std::size_t length = lead >= 0xF0 && lead < 0xF8 ? 4
                               : lead >= 0xE0              ? 3
                               : lead >= 0xC2              ? 2
                                                           : 0;
    if (length == 0 || lead >= 0xF8 || end - at != length) return {end, false};
    char32_t code_point = lead & (0x7FU >> length);
    for (std::size_t k = at + 1; k < end; ++k)
        code_point = code_point << 6 | (static_cast<unsigned char>(text[k]) & 0x3FU);
    return {end, is_ignorable(code_point)};
}

bool contains_ignorable(std::string_view text);

// The text without its default-ignorable characters.
std::string without_ignorable(std::string_view text);

}  // namespace kiv::gui::ignorable
