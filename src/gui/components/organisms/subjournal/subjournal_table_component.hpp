#pragma once
// The subsidiary-book table (補助簿): the fiscal year's journal entries whose description name
// contains the chosen name, 24 editable rows a page under a 13-column header, the page bar under
// them, and the confirmation dialog and the three pickers the rows use. Until a description is
// chosen the chosen name is a UUID text that no name contains, so the table shows its header
// only. It reads the fiscal year's journal list that the journal page shares, fetches
// "/journals/json?year=" at most once a second while "journals" is stale, and takes up a list
// whichever owner fetched it; a new chosen name rebuilds the pages without a fetch and drops the
// filter panel's named filters first, so the new description's pages are built without them.
//
// The page keeps it by value in a child generator and hands the filter callables of
// `get_decoration()` to its filter panel. A copy shares the fetched list, the filters and the
// page counters, but throttles and builds pages on its own.
#include <list>
#include <string>
#include <vector>

#include "format/quorvel/journal.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "gui/components/organisms/calender/calender_picker_window_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_picker_window_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_table_record_generator.hpp"
#include "gui/components/organisms/table/paged_table_component.hpp"

class SubjournalTableComponent
    : public PagedTableComponent<kiv::format::Journal, SubjournalTableRecordGenerator> {
  public:
    // Appends the ids of its three picker windows to `window_ids`; `description_name` is the
    // page's chosen name (not owned).
    SubjournalTableComponent(kiv::gui::MOD mod, std::list<std::string>* window_ids,
                             std::string* description_name);

    void configure() override;

    // A copy of the paged model that shares its filters and counters with this table.
    Model get_decoration() const { return *table_callback; }

    static const std::vector<unsigned>& column_widths();

  private:
    Rows narrow(Rows entries);

    std::string* description_name;
    std::string applied_description_name;
    kiv::value_ptr<CalenderPickerWindowComponent> calendar_picker;
    kiv::value_ptr<AccountItemPickerWindowComponent> account_item_picker_window;
    kiv::value_ptr<JournalDescriptionClassifyPickerWindowComponent> classify_picker_window;
};
