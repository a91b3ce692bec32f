/*
 * Builds the save row from the inside out. The icon sits in a tooltip item, which sits in a
 * row_height square, which is centred in a width x row_height box, and a click item wraps the
 * whole stack.
 */
#include "gui/components/molecules/form/form_save_button.hpp"

#include "gui/components/atoms/box_item/box_item_component.hpp"
#include "gui/components/atoms/image/image_component.hpp"
#include "gui/components/molecules/item/hover_item_component.hpp"
#include "gui/theme.hpp"

ClickItemComponent form_save_button(kiv::gui::MOD mod, unsigned width, unsigned row_height,
                                    std::function<void()> on_click) {
    // A fresh theme is built on each call, so the colours are the theme's defaults at build time.
    const kiv::gui::ClassicTheme theme;
    const auto& bg = theme.form_color;
    const auto& tip = theme.action_color;
    const auto& tip_text = theme.action_text_color;
    ImageComponent image_store(mod, "store.png");
    HoverItemComponent hover_item_store(mod, "保存", theme.action_text_size, tip.r, tip.g, tip.b,
                                        tip.a, tip_text.r, tip_text.g, tip_text.b,
                                        kiv::gui::hover::RIGHT, ChildGenerator(image_store));
    // The square keeps the icon cell at row height whatever the width; the outer box centres that
    // square across the form's width.
    BoxItemComponent inner_box_item_store(mod, row_height, row_height, bg.r, bg.g, bg.b, bg.a,
                                          kiv::gui::box::CENTER, ChildGenerator(hover_item_store));
    BoxItemComponent outer_box_item_store(mod, width, row_height, bg.r, bg.g, bg.b, bg.a,
                                          kiv::gui::box::CENTER,
                                          ChildGenerator(inner_box_item_store));
    // The click item wraps the outer box, so a click anywhere in the row runs on_click.
    return ClickItemComponent(mod, std::move(on_click), ChildGenerator(outer_box_item_store));
}
