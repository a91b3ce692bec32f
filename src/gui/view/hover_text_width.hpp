#pragma once
// Estimated pixel width of a tooltip text, used as its wrap width and to keep the tooltip
// inside the window: the label estimate (calc_text_width.hpp), so that a NUL counts as the
// mark the tooltip draws in its place.
#include <cstdint>
#include <string_view>

namespace kiv::gui::hover {

std::uint32_t estimate_text_width(std::string_view text, std::uint32_t font_size);

}  // namespace kiv::gui::hover
