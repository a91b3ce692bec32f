/*
 * Forwards the tooltip width estimate to the shared label width calculation, with the same font
 * size.
 */
#include "gui/view/hover_text_width.hpp"

#include "gui/text/calc_text_width.hpp"

namespace kiv::gui::hover {

std::uint32_t estimate_text_width(std::string_view text, std::uint32_t font_size) {
    return kiv::gui::calc_text_width(text, font_size);
}

}  // namespace kiv::gui::hover
