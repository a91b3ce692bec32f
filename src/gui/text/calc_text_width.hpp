#pragma once
// A cheap width estimate for one line of UTF-8 text, used to size boxes around labels
// before any font is opened: a one-byte character counts half the text size, a multi-byte
// character the whole text size, and half a text size is added as a margin. A NUL counts as
// the multi-byte mark it is drawn as (drawable.hpp); a character that draws nothing
// (ignorable.hpp) counts nothing.
#include <cstddef>
#include <string_view>

#include "gui/view/text.hpp"

namespace kiv::gui {

unsigned calc_text_width(std::string_view text, unsigned size);
// The estimate for what a text view shows now (its text at its size).
unsigned calc_text_width(const Text<std::nullptr_t>* view);

}  // namespace kiv::gui

using kiv::gui::calc_text_width;
