#pragma once
// The tooltip every header action and header button shows: the theme's action text size
// and colours.
#include <memory>
#include <string>

#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/theme.hpp"

namespace kiv::gui {

inline std::unique_ptr<HoverComponent> system_tooltip(MOD mod, std::string text, hover::POS pos) {
    const ClassicTheme theme;
    return std::make_unique<HoverComponent>(
        mod, std::move(text), theme.action_text_size, low_byte(theme.action_color.r),
        low_byte(theme.action_color.g), low_byte(theme.action_color.b),
        low_byte(theme.action_color.a), low_byte(theme.action_text_color.r),
        low_byte(theme.action_text_color.g), low_byte(theme.action_text_color.b), pos);
}

}  // namespace kiv::gui
