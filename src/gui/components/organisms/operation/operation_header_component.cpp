/*
 * Builds the operation header bar once, in the constructor. The page icon, wrapped in a hover
 * tooltip, is pushed in front of the left items, and the close button is the only right item. Both
 * go into one HeaderActionComponent as wide as the operation window. Item size is the theme's
 * header height and the icon is three quarters of it. configure only attaches that component.
 */
#include "gui/components/organisms/operation/operation_header_component.hpp"

#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/molecules/item/hover_item_component.hpp"
#include "gui/components/molecules/system/system_close_window_component.hpp"
#include "gui/theme.hpp"

unsigned OperationHeaderComponent::item_size() {
    return kiv::gui::ClassicTheme().operation_header_h;  // 40
}

unsigned OperationHeaderComponent::icon_size() {
    return item_size() * 3 / 4;  // 30
}

OperationHeaderComponent::OperationHeaderComponent(kiv::gui::MOD mod, std::string image,
                                                   std::string title, std::function<void()> close,
                                                   std::list<ChildGenerator> left)
    : Component(mod, false) {
    using kiv::gui::box::CENTER;
    const kiv::gui::ClassicTheme theme;
    const unsigned item = item_size();
    const unsigned icon = icon_size();
    const auto& c = theme.operation_header_color;  // (80, 80, 80, 255)
    const auto& tip = theme.action_color;
    const auto& tip_text = theme.action_text_color;

    // The icon's own box uses the header colour, so only the image stands out from the bar.
    const BoxImageComponent page_icon(this->mod, item, item, c.r, c.g, c.b, c.a, CENTER, icon, icon,
                                      c.r, c.g, c.b, c.a, CENTER, std::move(image));
    const HoverItemComponent titled(this->mod, std::move(title), theme.action_text_size, tip.r,
                                    tip.g, tip.b, tip.a, tip_text.r, tip_text.g, tip_text.b,
                                    kiv::gui::hover::BELOW, ChildGenerator(page_icon));
    // The close callable runs on a click; through the template constructor, it sets the page's
    // mode to 0.
    const SystemCloseWindowComponent close_button(
        this->mod, item, item, c.r, c.g, c.b, c.a, CENTER, icon, icon, c.r, c.g, c.b, c.a, CENTER,
        "close.png", kiv::gui::hover::BELOW, std::move(close));
    // Pushed to the front so the title icon comes before the operation buttons and the page's
    // actions.
    left.push_front(ChildGenerator(titled));
    header_action = kiv::make_value<HeaderActionComponent>(
        this->mod, theme.operation_w, item, c.r, c.g, c.b, c.a, item, item,
        std::list<ChildGenerator>{ChildGenerator(close_button)}, std::move(left));
}

OperationHeaderComponent::OperationHeaderComponent(const OperationHeaderComponent& other) = default;
OperationHeaderComponent& OperationHeaderComponent::operator=(
    const OperationHeaderComponent& other) = default;
OperationHeaderComponent::~OperationHeaderComponent() = default;
