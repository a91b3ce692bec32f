/*
 * Builds the three kinds of filter-panel row (a text field of the row's own, an input the owner
 * supplies, a select box) as ChildGenerators that take their size and colours from a RowLook read
 * from ClassicTheme on each call. Each builder makes the row component, tints its filter picture
 * with the form colour, and wraps the row. The size helpers tell the owner of an input row how
 * much room its input gets beside the button.
 */
#include "gui/components/molecules/filter/filter_rows.hpp"

#include "gui/components/molecules/filter/filter_item_component.hpp"
#include "gui/components/molecules/filter/filter_selectbox_component.hpp"
#include "gui/components/molecules/filter/filter_text_component.hpp"
#include "gui/components/molecules/form/form_layout.hpp"
#include "gui/theme.hpp"

namespace kiv::gui::filter_row {

namespace {

// The shared look, read from the theme.
struct RowLook {
    // Must stay the first member: the members below are initialised from it in declaration order,
    // so moving it down would read a theme not yet built.
    ClassicTheme theme;
    unsigned width = theme.form_input_w;
    unsigned height = theme.form_height;
    unsigned size = theme.form_text_size;
    RGBA back = theme.form_color;
    RGBA light = theme.light_color;
    RGBA dark = theme.text_color;
    RGBA list = theme.action_color;
};

}  // namespace

ChildGenerator text(MOD mod, std::string title, std::function<void(std::string)> on_filter,
                    std::string initial) {
    const RowLook look;
    const RGBA &back = look.back, &light = look.light, &dark = look.dark;
    // The light colour fills two parameter groups: its rgb is the title colour and its rgba the
    // field's box, so titles and input boxes match; dark is the field's text colour.
    FilterTextComponent row(mod, look.width, look.height, back.r, back.g, back.b, back.a,
                            std::move(title), look.size, light.r, light.g, light.b, light.r,
                            light.g, light.b, light.a, dark.r, dark.g, dark.b,
                            std::move(on_filter));
    row.set_color(back.r, back.g, back.b);
    // An empty `initial` writes nothing, so the field keeps the text the component built it with.
    if (!initial.empty()) row.get_text()->text = std::move(initial);
    return ChildGenerator(row);
}

ChildGenerator input(MOD mod, std::string title, ChildGenerator input,
                     kiv::gui::Text<std::nullptr_t>* text,
                     std::function<void(std::string)> on_filter) {
    const RowLook look;
    const RGBA &back = look.back, &light = look.light;
    FilterItemComponent row(
        mod, look.width, look.height, back.r, back.g, back.b, back.a, std::move(title), look.size,
        light.r, light.g, light.b, light.r, light.g, light.b, light.a, std::move(input),
        [text, on_filter = std::move(on_filter)] { on_filter(std::string(text->text)); });
    row.set_color(back.r, back.g, back.b);
    return ChildGenerator(row);
}

ChildGenerator select(MOD mod, std::string title, std::string slot,
                      std::map<unsigned, std::string> options,
                      std::pair<unsigned, std::string> selection,
                      std::function<void(unsigned)> on_filter) {
    const RowLook look;
    const RGBA &back = look.back, &light = look.light, &dark = look.dark, &list = look.list;
    FilterSelectboxComponent row(mod, look.width, look.height, back.r, back.g, back.b, back.a,
                                 std::move(title), look.size, light.r, light.g, light.b, light.r,
                                 light.g, light.b, light.a, dark.r, dark.g, dark.b, list.r, list.g,
                                 list.b, list.a, std::move(slot), std::move(options),
                                 std::move(selection), std::move(on_filter));
    row.set_color(back.r, back.g, back.b);
    return ChildGenerator(row);
}

unsigned input_width() {
    const RowLook look;
    // The row's width less one row height, which is the width each filter row gives its button.
    return look.width - kiv::gui::form::row_height(look.size);
}

unsigned input_height() {
    return kiv::gui::form::row_height(RowLook().size);
}

unsigned text_size() {
    return RowLook().size;
}

}  // namespace kiv::gui::filter_row
