#pragma once
// Cuts a text to what its box can show before it is rendered, so that neither the time spent
// nor the size of what is made follows the text's length: a name of a megabyte in a cell of
// 300 pixels is measured only as far as 300 pixels of it could reach.
//
// One line (a box too low for two): the characters that fit the width. When not all of the
// text fits, the last of them give way to the ellipsis, so that a cut value never reads as
// another ("12…" for 123456 where four digits fit; "1234" stays "1234"). A line break ends the
// line like the box's edge does.
// Several lines: the text is wrapped at the width (after the last space that fits, else
// between characters, and at every line break) into the lines the box's height holds, at
// least one; the last line kept is cut like a single one.
//
// Pure logic: the font's measurements come through TextMeasure.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kiv::gui::text_fit {

// U+2026 HORIZONTAL ELLIPSIS: marks where a text was cut. The shipped font has it.
inline constexpr std::string_view ellipsis = "\xE2\x80\xA6";

// What the cut needs to know of a font at one size.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    // Bytes of the start of `text` whose glyphs fit into `width` pixels on one line; ends on a
    // character boundary.
    virtual std::size_t fitting(std::string_view text, int width) const = 0;
    // Pixels that `text` takes on one line.
    virtual int width(std::string_view text) const = 0;
    // An advance that no character in practice undercuts (at least 1): bounds how many
    // characters a width can hold before anything is measured.
    virtual int narrowest() const = 0;
    // Pixels from one line to the next.
    virtual int line_height() const = 0;
};

struct Box {
    int width = 0;
    int height = 0;
};

struct Fitted {
    // The lines joined by '\n'; empty when nothing shows.
    std::string text;
    // Part of the text is not shown.
    bool cut = false;
};

// Byte index reached from `from` after at most `characters` UTF-8 characters (stray
// continuation bytes belong to the character before them); the end of the text at the latest.
std::size_t advance(std::string_view text, std::size_t from, std::size_t characters);

// One line of `width` pixels.
Fitted one_line(std::string_view text, int width, const TextMeasure& measure);

// One line that shows the bytes before `keep_end` (an edited text's caret), and its end above
// all: when they do not fit from the start (or lie past a line break), the line starts with
// the ellipsis and ends there.
Fitted one_line_showing(std::string_view text, std::size_t keep_end, int width,
                        const TextMeasure& measure);

// At most `lines` lines (at least one) of `width` pixels.
Fitted wrapped(std::string_view text, int width, int lines, const TextMeasure& measure);

// What the box shows: one line when it holds fewer than two, else the lines it holds.
// `keep_end` (an edited text's caret) is kept in view on one line.
Fitted fit_box(std::string_view text, Box box, const TextMeasure& measure,
               std::optional<std::size_t> keep_end = std::nullopt);

}  // namespace kiv::gui::text_fit
