/*
 * Sets up the paged journal-description table with seven columns and a row generator whose update
 * and delete buttons confirm through the table's dialog. Each configure advances the pages,
 * attaches the table and the dialog, then requests the year's list.
 */
#include "gui/components/organisms/journal_description/journal_description_table_component.hpp"

#include <vector>

namespace {

constexpr const char* list_path = "/journal_descriptions/json?year=";

}  // namespace

JournalDescriptionTableComponent::JournalDescriptionTableComponent(kiv::gui::MOD mod)
    : PagedTableComponent(mod, "journal_descriptions") {
    const kiv::gui::ClassicTheme theme;
    const Metrics m = metrics();
    // the classification column takes what the others leave of the window, less 2
    std::vector<unsigned> widths{100, 100, 300, 0, 100, m.small * 2 + 2, m.small * 2 + 2};
    unsigned others = 0;
    for (unsigned w : widths) others += w;    // 676
    widths[3] = theme.window_w - others - 2;  // 346
    // The table is the window width less 2, which the widths fill exactly: 676 + 346 = 1022.
    build(theme.window_w - 2, widths, {"西暦", "順位", "名目", "分類", "背景色", "", ""},
          JournalDescriptionTableRecordGenerator(mod, m.tr_height, widths, m.small,
                                                 dialog->confirm()));
}

void JournalDescriptionTableComponent::configure() {
    advance_pages();
    attach_table();
    append_child(dialog.get());
    fetch_year_list(list_path);
}
