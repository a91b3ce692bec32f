#pragma once
// Applies the keyboard input collected for the focused text to its record: a committed
// text is inserted at the caret, BACKSPACE, LEFT and RIGHT act on whole characters, and
// the input method's composition is taken over. The caret is a byte index that stays on
// a character boundary.
#include "gui/dom/records.hpp"
#include "gui/view/text.hpp"

namespace kiv::gui {

// Consumes `input`: the keys and committed texts collected since the last call, in the order
// they came, then the composition with the last of them (a "MODE" last is kept: it freezes
// the entry until the next key or committed text).
void apply_text_input(TextFields& text, TextInputState& input);

// True when what the text shows differs from what its capture last painted.
bool differs_from_capture(const TextFields& text);

}  // namespace kiv::gui
