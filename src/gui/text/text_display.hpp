#pragma once
// What a text view shows: its text with the caret and the input method's composition
// worked in, or one "*" per byte when masked, each NUL drawn as the mark of drawable.hpp.
// Shared by the on-screen text drawer and the capture-side text capturer, which place the
// caret mark differently.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kiv::gui::text_display {

// On screen: the composition followed by the caret mark "|" at the caret while the text
// has one (caret >= 0); masked text shows only its "*"s. Empty means nothing to draw.
std::string for_screen(const std::string& text, const std::string& composition, std::int32_t caret,
                       bool masked);

// Into a capture: the caret mark stands inside the composition before the character at
// index start + length (after its end when there is none); an unfocused empty text shows
// a single space so that its strip is painted. Empty means nothing to paint.
std::string for_capture(const std::string& text, const std::string& composition,
                        std::int32_t composition_start, std::int32_t composition_length,
                        std::int32_t caret, bool masked);

// The composition with the caret mark placed for a capture.
std::string composition_with_mark(const std::string& composition, std::int32_t start,
                                  std::int32_t length);

// Bytes of for_screen's text up to the end of the caret mark: what an edited text keeps in
// view. Nothing without a caret or when masked.
std::optional<std::size_t> screen_caret_end(const std::string& text, const std::string& composition,
                                            std::int32_t caret, bool masked);

// The same for for_capture's text: up to the end of the composition that holds the mark.
std::optional<std::size_t> capture_caret_end(const std::string& text,
                                             const std::string& composition,
                                             std::int32_t composition_start,
                                             std::int32_t composition_length, std::int32_t caret,
                                             bool masked);

}  // namespace kiv::gui::text_display
