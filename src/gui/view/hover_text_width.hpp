#pragma once
// Estimated pixel width of a tooltip text, used as its wrap width and to keep the tooltip
// inside the window. ASCII counts half the font size, every other character the full size.
#include <cstdint>
#include <string_view>

namespace kiv::gui::hover {

std::uint32_t estimate_text_width(std::string_view text, std::uint32_t font_size);

}  // namespace kiv::gui::hover
