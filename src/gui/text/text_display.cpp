/*
 * Builds the strings a text view draws: the record's text with the composition and the "|" caret
 * mark inserted at the caret, or stars when masked. for_screen puts the mark after the whole
 * composition, while for_capture and capture_caret_end use composition_with_mark to put it inside
 * the composition. The *_caret_end functions rebuild the prefix up to the mark and pass it through
 * drawable as well, so their counts are in drawable's bytes rather than the raw text's. Each
 * insertion first puts the caret on a character boundary with insertion_point.
 */
#include "gui/text/text_display.hpp"

#include <utility>

#include "gui/text/drawable.hpp"
#include "gui/text/utf8.hpp"

namespace kiv::gui::text_display {

namespace {
constexpr const char* caret_mark = "|";

// Counts bytes, not characters: "é" (two bytes) shows as "**".
std::string stars(const std::string& text) {
    return std::string(text.size(), '*');
}

// A caret that an owner left beyond a replaced text is shown at the nearest boundary.
std::size_t insertion_point(const std::string& text, std::int32_t caret) {
    // clamp_caret limits the caret to 0 and the text's length and steps it back to a lead byte, so
    // a caret of 10 in a 4-byte text gives 4.
    return static_cast<std::size_t>(utf8::clamp_caret(text, caret));
}
}  // namespace

std::string for_screen(const std::string& text, const std::string& composition, std::int32_t caret,
                       bool masked) {
    if (masked) return stars(text);
    std::string shown = text;
    if (caret >= 0) shown.insert(insertion_point(text, caret), composition + caret_mark);
    // the caret is a byte index into the record's text: the marks go in after it is placed
    return drawable(std::move(shown));
}

std::string composition_with_mark(const std::string& composition, std::int32_t start,
                                  std::int32_t length) {
    std::string marked = composition;
    // Widened so that start + length cannot overflow; with start -1 and length -1 the target is
    // -2, which no character reaches, so the mark is appended.
    const std::int64_t target = std::int64_t{start} + length;
    // Counts only lead bytes, starting below 0 so the first becomes 0; inserting at i then never
    // splits a character. For "ab" with start 1 and length 0, the mark goes before 'b': "a|b".
    std::int64_t character = -1;
    for (std::size_t i = 0; i < composition.size(); ++i) {
        if (utf8::is_continuation(static_cast<unsigned char>(composition[i]))) continue;
        ++character;
        if (character == target) {
            marked.insert(i, caret_mark);
            return marked;
        }
    }
    // No character has the target index, so the mark goes after the composition's end.
    return marked + caret_mark;
}

std::string for_capture(const std::string& text, const std::string& composition,
                        std::int32_t composition_start, std::int32_t composition_length,
                        std::int32_t caret, bool masked) {
    std::string shown;
    if (masked) {
        shown = stars(text);
    } else {
        shown = text;
        if (caret >= 0) {
            shown.insert(insertion_point(text, caret),
                         composition_with_mark(composition, composition_start, composition_length));
        }
    }
    if (shown.empty() && caret < 0) return " ";
    // A masked empty text with the caret at 0 also gets the space.
    if (shown.empty() && caret == 0 && masked) return " ";
    return drawable(std::move(shown));
}

std::optional<std::size_t> screen_caret_end(const std::string& text, const std::string& composition,
                                            std::int32_t caret, bool masked) {
    if (masked || caret < 0) return std::nullopt;
    // Ends with the caret mark, mirroring how for_screen builds its text.
    return drawable(text.substr(0, insertion_point(text, caret)) + composition + caret_mark).size();
}

std::optional<std::size_t> capture_caret_end(const std::string& text,
                                             const std::string& composition,
                                             std::int32_t composition_start,
                                             std::int32_t composition_length, std::int32_t caret,
                                             bool masked) {
    if (masked || caret < 0) return std::nullopt;
    return drawable(text.substr(0, insertion_point(text, caret)) +
                    composition_with_mark(composition, composition_start, composition_length))
        .size();
}

}  // namespace kiv::gui::text_display
