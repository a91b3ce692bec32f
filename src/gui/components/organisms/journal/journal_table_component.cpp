/*
 * Builds the journal table. The constructor passes the column widths, the header titles and a row
 * generator wired to the dialog and the two pickers to PagedTableComponent::build. In each frame,
 * configure advances the pages, attaches the table, the dialog and the pickers, and requests the
 * year's list from list_path.
 */
#include "gui/components/organisms/journal/journal_table_component.hpp"

namespace {

constexpr const char* list_path = "/journals/json?year=";

}  // namespace

const std::vector<unsigned>& JournalTableComponent::column_widths() {
    // The description takes what the fixed columns leave of the window's width.
    static const std::vector<unsigned> widths = [] {
        const kiv::gui::ClassicTheme theme;
        const unsigned small = theme.font_sizes[1];  // 18
        const unsigned tr_height = small * 4 / 3;    // 24
        // Column 7 is 0 here so that the sum covers only the fixed columns; with the values shown,
        // they add up to 764.
        std::vector<unsigned> w{120, 100, 60,        100,       100,           60,
                                100, 0,   tr_height, tr_height, small * 2 + 2, small * 2 + 2};
        unsigned sum = 0;
        for (unsigned x : w) sum += x;
        w[7] = theme.window_w - sum;  // 260
        return w;
    }();
    return widths;
}

JournalTableComponent::JournalTableComponent(kiv::gui::MOD mod, std::list<std::string>* window_ids)
    : PagedTableComponent(mod, "journals") {
    const kiv::gui::ClassicTheme theme;
    const Metrics m = metrics();
    const std::vector<unsigned>& widths = column_widths();
    calender_picker = kiv::make_value<CalenderPickerWindowComponent>(mod, m.large);
    account_item_picker = kiv::make_value<AccountItemPickerWindowComponent>(mod);
    // A null list is allowed, and in that case the picker ids are not recorded anywhere.
    if (window_ids != nullptr) {
        window_ids->push_back(calender_picker->get_id());
        window_ids->push_back(account_item_picker->get_id());
    }
    // Empty titles sit over the two code columns and the two button columns, so twelve titles line
    // up with the twelve widths.
    build(theme.window_w, widths,
          {"日付", "借方", "", "金額", "貸方", "", "金額", "摘要", "有", "常", "", ""},
          JournalTableRecordGenerator(mod, m.tr_height, widths, m.small, dialog->confirm(),
                                      calender_picker->date_pikcer(),
                                      account_item_picker->account_item_picker()));
}

void JournalTableComponent::configure() {
    advance_pages();
    attach_table();
    append_child(dialog.get());
    append_child(calender_picker.get());
    append_child(account_item_picker.get());
    fetch_year_list(list_path);
}
