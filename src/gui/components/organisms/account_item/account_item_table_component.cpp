/*
 * Builds the paged account-item table: seven columns whose widths add up to the table width, a
 * header row, and a row generator whose update and delete buttons ask in the table's dialog.
 * configure reattaches pages, table and dialog, then requests the year's list.
 */
#include "gui/components/organisms/account_item/account_item_table_component.hpp"

#include <vector>

namespace {

constexpr const char* list_path = "/account_items/json?year=";

}  // namespace

AccountItemTableComponent::AccountItemTableComponent(kiv::gui::MOD mod)
    : PagedTableComponent(mod, "account_items") {
    const Metrics m = metrics();
    // The last two columns hold the update and delete buttons, each sized from the small font size
    // as twice it plus 2.
    const std::vector<unsigned> widths{100, 100, 300, 100, 100, m.small * 2 + 2, m.small * 2 + 2};
    unsigned width = 0;
    for (unsigned w : widths) width += w;  // 776
    build(width, widths, {"西暦", "番号", "科目名", "財務名", "背景色", "", ""},
          AccountItemTableRecordGenerator(mod, m.tr_height, widths, m.small, dialog->confirm()));
}

void AccountItemTableComponent::configure() {
    advance_pages();
    attach_table();
    append_child(dialog.get());
    fetch_year_list(list_path);
}
