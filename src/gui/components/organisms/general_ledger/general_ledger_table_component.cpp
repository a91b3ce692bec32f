/*
 * Sets up the general ledger's paged table and keeps its records in step with the selected closed
 * period. The constructor lays out six columns and the row generator. configure advances pages,
 * attaches the table, and fetches again when the list is not current or was fetched for another
 * period.
 */
#include "gui/components/organisms/general_ledger/general_ledger_table_component.hpp"

#include <string>
#include <vector>

#include "store/store.hpp"

namespace {

constexpr const char* list_path = "/general_ledgers/json?journal_closed_id=";

}  // namespace

GeneralLedgerTableComponent::GeneralLedgerTableComponent(kiv::gui::MOD mod)
    : PagedTableComponent(mod, Holder(mod, "general_ledgers")),
      fetched_closed_id(std::make_shared<std::atomic<std::uint32_t>>(0)) {
    const kiv::gui::ClassicTheme theme;
    const Metrics m = metrics();
    const unsigned width = theme.window_w;  // 1024
    std::vector<unsigned> widths{100, 100, 100, 0, 100, 100};
    widths[3] = width - 500;  // 524
    build(width, widths, {"日付", "勘定科目", "相手科目", "摘要欄", "借方金額", "貸方金額"},
          GeneralLedgerTableRecordGenerator(mod, m.tr_height, widths, m.small));
}

void GeneralLedgerTableComponent::configure() {
    advance_pages();
    attach_table();

    const std::uint32_t selected = mod.store->journal_closed_id.load();
    // Before the first fetch the fetched id is 0, so a selection of 0 counts as stale only while
    // the list is not current.
    const bool stale = !list_callback->is_current() || fetched_closed_id->load() != selected;
    // the rows are for the period this request asks for, whatever is chosen meanwhile
    kiv::web::fetch_when_due(
        mod, throttle, *list_callback, stale,
        [selected] { return list_path + std::to_string(selected); },
        [fetched = fetched_closed_id, selected, mark_stale = table_callback->mark_stale_fc()] {
            fetched->store(selected);
            mark_stale();
        });
}
