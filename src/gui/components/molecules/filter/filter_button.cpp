/*
 * Builds the four parts of the filter button and hangs them into a caller's frame. The click area
 * takes the caller's callback as it is, and the tooltip takes its text size and colours from the
 * theme. attach nests box, picture, click area and tooltip in that order.
 */
#include "gui/components/molecules/filter/filter_button.hpp"

#include "gui/theme.hpp"

FilterButton::FilterButton(kiv::gui::MOD mod, unsigned side, unsigned char r, unsigned char g,
                           unsigned char b, unsigned char a, std::function<void()> on_click) {
    const kiv::gui::ClassicTheme theme;
    // The box is a square of the given side, pinned to the bottom right of the frame.
    icon_box =
        std::make_unique<BoxComponent>(mod, side, side, r, g, b, a, kiv::gui::box::BOTTOM_RIGHT);
    icon = std::make_unique<ImageComponent>(mod, "filter.png");
    icon_click = std::make_unique<ClickComponent>(mod, std::move(on_click));
    icon_hover = std::make_unique<HoverComponent>(
        mod, "抽出", theme.action_text_size, theme.action_color.r, theme.action_color.g,
        theme.action_color.b, theme.action_color.a, theme.action_text_color.r,
        theme.action_text_color.g, theme.action_text_color.b, kiv::gui::hover::LEFT);
}

FilterButton::FilterButton(const FilterButton& other) = default;

FilterButton& FilterButton::operator=(const FilterButton& other) = default;

FilterButton::~FilterButton() = default;

void FilterButton::attach(Component& frame) {
    frame.append_child(icon_box.get());
    icon_box->append_child(icon.get());
    // The click area and the tooltip are both children of the picture.
    icon->append_child(icon_click.get());
    icon->append_child(icon_hover.get());
}
