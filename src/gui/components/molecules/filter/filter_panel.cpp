/*
 * Builds a scrolling filter panel: a column of form rows with a list of removable key chips below
 * it. The constructor sizes the rows from the theme and lets fit_chips size the chip area, the
 * column and the scroll range. On every attach, the chips are rebuilt and resized if the keys
 * differ from the ones they were built from. The whole tree is then hung under the owner.
 * Recapture runs only on the first attach or after a rebuild.
 */
#include "gui/components/molecules/filter/filter_panel.hpp"

#include "gui/components/molecules/filter/named_filter_input.hpp"
#include "gui/theme.hpp"

namespace {
// Pixels scrolled per wheel step.
constexpr int panel_wheel_step = 20;
}

FilterPanel::FilterPanel(kiv::gui::MOD mod, Keys keys, std::list<ChildGenerator> row_list,
                         std::function<void(std::string)> remove)
    : mod(mod), keys(std::move(keys)), remove(std::move(remove)) {
    const kiv::gui::ClassicTheme theme;
    const auto& colour = theme.form_color;
    width = theme.form_input_w;
    const unsigned pitch = theme.form_height + theme.form_margin;
    // Example: form_height 30 and form_margin 6 give a pitch of 36, so four rows are 144 high.
    rows_height = pitch * static_cast<unsigned>(row_list.size());
    // The scroll box shows the operation area minus its header; anything taller scrolls.
    const unsigned visible = theme.operation_h - theme.operation_header_h;
    rows = kiv::make_value<ListVerticalComponent>(mod, pitch, width, std::move(row_list));
    // The chips must exist before fit_chips reads their height at the end of the constructor.
    chips = kiv::value_ptr<BreadcrumbsListComponent>(make_chips());
    rows_box = kiv::make_value<BoxComponent>(mod, width, rows_height, kiv::gui::box::TOP_CENTER);
    // The chip area, the column and how far it scrolls follow the chips: fit_chips sizes them.
    chips_box = kiv::make_value<BoxComponent>(mod, width, 0, kiv::gui::box::BOTTOM_CENTER);
    content_box = kiv::make_value<BoxComponent>(mod, width, 0, kiv::gui::box::TOP_CENTER);
    scroll_box = kiv::make_value<ScrollBoxComponent>(mod, width, visible, kiv::gui::box::TOP_CENTER,
                                                     width, 0, false, true, panel_wheel_step, 0, 0,
                                                     0, 0, colour.r, colour.g, colour.b, colour.a);
    capture = kiv::make_value<CaptureComponent>(mod);
    fit_chips();
}

FilterPanel::FilterPanel(const FilterPanel& other) = default;

FilterPanel& FilterPanel::operator=(const FilterPanel& other) = default;

FilterPanel::~FilterPanel() = default;

std::unique_ptr<BreadcrumbsListComponent> FilterPanel::make_chips() {
    const kiv::gui::ClassicTheme theme;
    const auto& colour = theme.form_color;
    const auto& text = theme.light_color;
    // chip_keys keeps a copy of the keys these chips were built from; attach compares it with the
    // current keys to decide on a rebuild.
    chip_keys = *keys;
    return std::make_unique<BreadcrumbsListComponent>(
        mod, width, colour.r, colour.g, colour.b, colour.a, theme.action_text_size, text.r, text.g,
        text.b, chip_keys, "削除", kiv::gui::named_filter_removal(keys, remove));
}

void FilterPanel::fit_chips() {
    // Exactly as high as the chips' rows: room below them would only be scrolled into as an
    // empty panel.
    const unsigned chips_height = chips->height();
    // Example: rows 144 and chips 40 make a column and scroll range of 184. With a visible height
    // of 400, nothing scrolls.
    chips_box->get_view()->set_own_size(width, chips_height);
    content_box->get_view()->set_own_size(width, rows_height + chips_height);
    scroll_box->set_content_height(rows_height + chips_height);
}

void FilterPanel::attach(Component& owner) {
    // The keys are compared by value on every attach, so a removal through a chip rebuilds the
    // chips on the next frame.
    const bool keys_changed = chip_keys != *keys;
    if (keys_changed) {
        chips.reset(make_chips());
        fit_chips();
    }
    owner.append_child(scroll_box.get());
    scroll_box->append(capture.get());
    capture->append_child(content_box.get());
    content_box->append_child(rows_box.get());
    content_box->append_child(chips_box.get());
    rows_box->append_child(rows.get());
    chips_box->append_child(chips.get());
    // Recapture runs on the first attach and after each rebuild, not on every frame.
    if (keys_changed || !captured) {
        content_box->recapture();
        captured = true;
    }
}
