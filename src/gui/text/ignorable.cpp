/*
 * Walks UTF-8 text with character_at, which gives each character's end and whether it draws
 * nothing. contains_ignorable stops at the first such character; without_ignorable keeps the bytes
 * of all the others.
 */
#include "gui/text/ignorable.hpp"

namespace kiv::gui::ignorable {

bool contains_ignorable(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // A one-byte character is never one; most texts are passed over byte by byte.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const Character character = character_at(text, at);
        if (character.ignorable) return true;
        // Bytes below 0x80 are skipped one at a time; every other step jumps to the character's
        // end.
        at = character.end;
    }
    return false;
}

std::string without_ignorable(std::string_view text) {
    std::string kept;
    // The result is never longer than the input.
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Character character = character_at(text, at);
        if (!character.ignorable) kept.append(text.substr(at, character.end - at));
        at = character.end;
    }
    return kept;
}

}  // namespace kiv::gui::ignorable
