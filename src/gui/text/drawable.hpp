#pragma once
// The font library and the window system take a text as a C string or as a pointer with a
// length that they still read as one: a NUL ends a window title early, and SDL3_ttf's line
// wrapping stops on it without moving on while bytes are left, so the call never returns. A
// NUL is legal in the service's JSON and the records keep it (exports, filters and writes
// carry the text as it came); only what is drawn shows U+2400 SYMBOL FOR NULL in its place,
// a glyph the shipped font has (it has no U+FFFD).
#include <string>
#include <string_view>

namespace kiv::gui {

// U+2400 SYMBOL FOR NULL, "␀": what a NUL of a text looks like on the screen.
inline constexpr std::string_view nul_mark = "\xE2\x90\x80";

// The text with each NUL replaced by the mark; a text without one comes back as it is.
std::string drawable(std::string text);

}  // namespace kiv::gui
