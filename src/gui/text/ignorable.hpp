#pragma once
// Characters that draw nothing and take no room: Unicode's default-ignorable code points
// (Default_Ignorable_Code_Point of DerivedCoreProperties.txt: soft hyphen, zero-width space and
// joiners, word joiner, byte-order mark, bidirectional marks and isolates, variation selectors,
// the combining grapheme joiner, Hangul fillers, tag characters, ...). A font shows none of them,
// so they neither use up the characters a width can hold nor widen an estimate.
// Combining marks are not among them: they take no room either, but they draw.
#include <cstddef>
#include <string>
#include <string_view>

namespace kiv::gui::ignorable {

bool is_ignorable(char32_t code_point);

struct Character {
    // Byte index after the character; stray continuation bytes belong to the one before them.
    std::size_t end = 0;
    bool ignorable = false;
};

// The character that starts at `at` (< the text's size). A malformed sequence is no
// default-ignorable character: it is drawn as whatever the font makes of it.
Character character_at(std::string_view text, std::size_t at);

bool contains_ignorable(std::string_view text);

// The text without its default-ignorable characters.
std::string without_ignorable(std::string_view text);

}  // namespace kiv::gui::ignorable
