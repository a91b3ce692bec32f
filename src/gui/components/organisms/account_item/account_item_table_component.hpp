#pragma once
// The account-item table of the fiscal year: a header row and 24 rows per page in a scrolling
// table box, the page bar under it, and the confirmation dialog of the rows' update and delete.
// It fetches "/account_items/json?year=" at most once a second while its list is stale, and
// shows the requested page as soon as a worker has built it; meanwhile the page it showed stays.
//
// The account-item page keeps it by value in a child generator and hands the filter callables of
// `get_decoration_callback()` to its filter. A copy shares the records, filters and page counters
// of the table it was copied from, but throttles and builds pages on its own.
#include "format/quorvel/account_item.hpp"
#include "gui/components/organisms/account_item/account_item_table_record_generator.hpp"
#include "gui/components/organisms/table/paged_table_component.hpp"

class AccountItemTableComponent
    : public PagedTableComponent<kiv::format::AccountItem, AccountItemTableRecordGenerator> {
  public:
    explicit AccountItemTableComponent(kiv::gui::MOD mod);

    void configure() override;

    // A copy of the paged model that shares its filters and counters with this table.
    Model get_decoration_callback() const { return *table_callback; }
};
