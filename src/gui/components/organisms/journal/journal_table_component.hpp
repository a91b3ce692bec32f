#pragma once
// The journal table of the fiscal year (仕訳): a header row 日付 借方 金額 貸方 金額 摘要 有 常 and
// 24 editable rows a page in a scrolling table box, the page bar under it, and the confirmation
// dialog, calendar and account-item pickers that the rows use. It fetches "/journals/json?year=" at
// most once a second while its list is stale; the answer is read off the network thread and the
// pages are built on worker threads, the requested one first, so a year of 100,000 entries shows
// its first page a few frames after the answer has been read.
//
// The journal page keeps it by value in a child generator and hands the filter callables of
// `get_decoration_callback()` to its filter. A copy shares the records, filters and page counters
// of the table it was copied from, but throttles and builds pages on its own.
#include <list>
#include <string>
#include <vector>

#include "format/quorvel/journal.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "gui/components/organisms/calender/calender_picker_window_component.hpp"
#include "gui/components/organisms/journal/journal_table_record_generator.hpp"
#include "gui/components/organisms/table/paged_table_component.hpp"

class JournalTableComponent
    : public PagedTableComponent<kiv::format::Journal, JournalTableRecordGenerator> {
  public:
    // Appends the ids of its picker windows to `window_ids` (the page closes them when it is
    // left).
    JournalTableComponent(kiv::gui::MOD mod, std::list<std::string>* window_ids);

    void configure() override;

    // A copy of the paged model that shares its filters and counters with this table.
    Model get_decoration_callback() const { return *table_callback; }

    static const std::vector<unsigned>& column_widths();

  private:
    kiv::value_ptr<CalenderPickerWindowComponent> calender_picker;
    kiv::value_ptr<AccountItemPickerWindowComponent> account_item_picker;
};
