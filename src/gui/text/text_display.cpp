#include "gui/text/text_display.hpp"

#include <utility>

#include "gui/text/drawable.hpp"
#include "gui/text/utf8.hpp"

namespace kiv::gui::text_display {

namespace {
constexpr const char* caret_mark = "|";

std::string stars(const std::string& text) {
    return std::string(text.size(), '*');
}

// A caret that an owner left beyond a replaced text is shown at the nearest boundary.
std::size_t insertion_point(const std::string& text, std::int32_t caret) {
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
    const std::int64_t target = std::int64_t{start} + length;
    std::int64_t character = -1;
    for (std::size_t i = 0; i < composition.size(); ++i) {
        if (utf8::is_continuation(static_cast<unsigned char>(composition[i]))) continue;
        ++character;
        if (character == target) {
            marked.insert(i, caret_mark);
            return marked;
        }
    }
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
    if (shown.empty() && caret == 0 && masked) return " ";
    return drawable(std::move(shown));
}

std::string fit_width(const std::string& text, float half, std::uint32_t width) {
    const float limit = static_cast<float>(width);
    const auto continuation = [](char byte) {
        return utf8::is_continuation(static_cast<unsigned char>(byte));
    };
    const auto ascii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };

    float used = 0.0F;
    std::string kept;
    std::string pending(text.empty() ? "" : text.substr(0, 1));
    for (std::size_t j = 1; j < text.size(); ++j) {
        const char prev = text[j - 1];
        const char cur = text[j];
        pending.push_back(cur);
        if (continuation(prev) && !continuation(cur)) {
            // a multi-byte character has just ended
            used += 2 * half;
            if (used >= limit) break;
            pending.pop_back();
            kept += pending;
            pending.assign(1, cur);
        }
        if (ascii(prev)) {
            if (j == 1) used += half;
            used += half;
            if (used >= limit) break;
            if (ascii(cur)) {
                kept += pending;
                pending.clear();
            } else {
                // the first byte of a longer character waits for the rest of it: a cut
                // never hands half a character to the font library
                pending.pop_back();
                kept += pending;
                pending.assign(1, cur);
            }
        }
        if (j == text.size() - 1) {
            used += continuation(cur) ? 2 * half : half;
            if (used >= limit) break;
            kept += pending;
            pending.clear();
        }
    }
    return kept.empty() ? text : kept;
}

}  // namespace kiv::gui::text_display
