#pragma once
// The journal-description table of the fiscal year: 西暦 順位 名目 分類 背景色 and the two
// buttons, 24 rows per page across the main window's width, the page bar under it, and the
// confirmation dialog of the rows' update and delete. It fetches
// "/journal_descriptions/json?year=" at most once a second while its list is stale (a change of
// the journals alone never makes it fetch), and shows the requested page once a worker built it.
//
// The page keeps it by value in a child generator and hands the filter callables of
// `get_decoration_callback()` to its filter. A copy shares records, filters and page counters
// with the table it was copied from, but throttles and builds pages on its own.
#include <memory>

#include "format/quorvel/journal_description.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/dialog/dialog_confirm_window_component.hpp"
#include "gui/components/molecules/page_navigation/page_navigation_component.hpp"
#include "gui/components/molecules/table_scroll_box/table_scroll_box_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_table_record_generator.hpp"
#include "utils/value_ptr.hpp"
#include "web/callback/format/fetch_when_due.hpp"
#include "web/callback/format/pplx_get_format_decoration_table_callback.hpp"

class JournalDescriptionTableComponent : public Component {
  public:
    using Model =
        kiv::web::callback::pplx::GetFormatDecorationTableCallback<kiv::format::JournalDescription>;
    using Holder = kiv::web::callback::pplx::GetFormatCallback<kiv::format::JournalDescription>;

    explicit JournalDescriptionTableComponent(kiv::gui::MOD mod);
    JournalDescriptionTableComponent(const JournalDescriptionTableComponent& other);
    JournalDescriptionTableComponent& operator=(const JournalDescriptionTableComponent& other);
    ~JournalDescriptionTableComponent() override;

    void configure() override;

    // A copy of the paged model that shares its filters and counters with this table.
    Model get_decoration_callback() const { return *table_callback; }

  private:
    kiv::value_ptr<BoxComponent> outer_box;
    kiv::value_ptr<DialogConfirmWindowComponent> dialog;
    kiv::value_ptr<TableScrollBoxComponent> page_table;
    kiv::value_ptr<BoxComponent> navigation_box;
    kiv::value_ptr<PageNavigationComponent> navigation;
    kiv::value_ptr<Holder> list_callback;
    kiv::value_ptr<Model> table_callback;
    kiv::value_ptr<JournalDescriptionTableRecordGenerator> row_generator;
    std::unique_ptr<kiv::web::callback::pplx::TablePageCoro<kiv::format::JournalDescription>>
        page_coro;
    kiv::web::FetchThrottle throttle;
};
