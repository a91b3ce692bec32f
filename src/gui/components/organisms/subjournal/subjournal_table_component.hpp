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
#include <memory>
#include <string>
#include <vector>

#include "format/quorvel/journal.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/dialog/dialog_confirm_window_component.hpp"
#include "gui/components/molecules/page_navigation/page_navigation_component.hpp"
#include "gui/components/molecules/table_scroll_box/table_scroll_box_component.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "gui/components/organisms/calender/calender_picker_window_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_picker_window_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_table_record_generator.hpp"
#include "utils/value_ptr.hpp"
#include "web/callback/format/fetch_when_due.hpp"
#include "web/callback/format/pplx_get_format_decoration_table_callback.hpp"

class SubjournalTableComponent : public Component {
  public:
    using Model = kiv::web::callback::pplx::GetFormatDecorationTableCallback<kiv::format::Journal>;
    using Holder = kiv::web::callback::pplx::GetFormatCallback<kiv::format::Journal>;
    using Rows = kiv::web::callback::pplx::Rows<kiv::format::Journal>;

    // Appends the ids of its three picker windows to `window_ids`; `description_name` is the
    // page's chosen name (not owned).
    SubjournalTableComponent(kiv::gui::MOD mod, std::list<std::string>* window_ids,
                             std::string* description_name);
    SubjournalTableComponent(const SubjournalTableComponent& other);
    SubjournalTableComponent& operator=(const SubjournalTableComponent& other);
    ~SubjournalTableComponent() override;

    void configure() override;

    // A copy of the paged model that shares its filters and counters with this table.
    Model get_decoration() const { return *decoration; }

    static const std::vector<unsigned>& column_widths();

  private:
    Rows narrow(Rows entries);

    std::string* description_name;
    std::string applied_description_name;
    kiv::value_ptr<BoxComponent> outer_box;
    kiv::value_ptr<DialogConfirmWindowComponent> dialog;
    kiv::value_ptr<TableScrollBoxComponent> table_scroll_box;
    kiv::value_ptr<BoxComponent> navigation_box;
    kiv::value_ptr<PageNavigationComponent> page_navigation;
    kiv::value_ptr<Holder> journals_callback;
    kiv::value_ptr<Model> decoration;
    kiv::value_ptr<CalenderPickerWindowComponent> calendar_picker;
    kiv::value_ptr<AccountItemPickerWindowComponent> account_item_picker_window;
    kiv::value_ptr<JournalDescriptionClassifyPickerWindowComponent> classify_picker_window;
    kiv::value_ptr<SubjournalTableRecordGenerator> record_generator;
    std::unique_ptr<kiv::web::callback::pplx::TablePageCoro<kiv::format::Journal>> page_coro;
    kiv::web::FetchThrottle throttle;
};
