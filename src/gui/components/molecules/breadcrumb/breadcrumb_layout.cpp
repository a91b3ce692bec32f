#include "gui/components/molecules/breadcrumb/breadcrumb_layout.hpp"

#include <algorithm>

namespace kiv::gui::breadcrumb {

std::vector<ChipPlace> chip_places(const std::vector<std::uint32_t>& text_widths,
                                   std::uint32_t width, std::uint32_t row_height) {
    std::vector<ChipPlace> places;
    places.reserve(text_widths.size());
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    for (const std::uint32_t text : text_widths) {
        const std::uint32_t room = x < width ? width - x : 0;
        const std::uint32_t chip = std::min(text, room);
        places.push_back({{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)}, chip});
        x += chip;
        if (x + chip > width) {
            x = 0;
            y += row_height;
        }
    }
    return places;
}

ButtonLayout button_positions(const std::vector<Extent>& buttons, std::uint32_t width,
                              std::uint32_t tail) {
    ButtonLayout layout{{}, 0};
    layout.positions.reserve(buttons.size());
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t h = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        h = buttons[i].h;
        layout.positions.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
        if (i + 1 == buttons.size()) break;
        x += buttons[i].w;
        if (x + buttons[i + 1].w > width) {
            x = 0;
            y += h;
        }
    }
    layout.height = y + h + tail;
    return layout;
}

}  // namespace kiv::gui::breadcrumb
