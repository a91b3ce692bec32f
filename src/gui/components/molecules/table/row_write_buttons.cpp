/*
 * Builds the two action cells of an editable row. Button makes a clickable text box in the theme's
 * action colour with the row text colour. The constructor wraps each write in the caller's confirm
 * before giving it to a button.
 */
#include "gui/components/molecules/table/row_write_buttons.hpp"

#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/theme.hpp"

namespace kiv::gui::table {

namespace {

// Each call reads a fresh ClassicTheme. The label is centred and takes the given width, height and
// font size.
ClickItemComponent button(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned font_size,
                          std::string label, std::function<void()> on_click) {
    const kiv::gui::ClassicTheme theme;
    const auto& fill = theme.action_color;
    const auto& text = theme.row_text_color;
    BoxTextComponent box_text(mod, w, h, fill.r, fill.g, fill.b, fill.a, kiv::gui::box::CENTER,
                              false, std::move(label), font_size, text.r, text.g, text.b);
    return ClickItemComponent(mod, std::move(on_click), ChildGenerator(box_text));
}

}  // namespace

// The click never runs an action directly. It runs whatever confirm returns for that action and
// its question. The update cell is built before the delete cell.
RowWriteButtons::RowWriteButtons(kiv::gui::MOD mod, unsigned update_w, unsigned delete_w,
                                 unsigned h, unsigned font_size, const Confirm& confirm,
                                 std::function<void()> update_action,
                                 std::function<void()> remove_action)
    : update(button(mod, update_w, h, font_size, "更新",
                    confirm(std::move(update_action), "更新しますか？"))),
      remove(button(mod, delete_w, h, font_size, "削除",
                    confirm(std::move(remove_action), "削除しますか？"))) {}

}  // namespace kiv::gui::table
