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
#include "format/quorvel/journal_description.hpp"
#include "gui/components/organisms/journal_description/journal_description_table_record_generator.hpp"
#include "gui/components/organisms/table/paged_table_component.hpp"

class JournalDescriptionTableComponent
    : public PagedTableComponent<kiv::format::JournalDescription,
                                 JournalDescriptionTableRecordGenerator> {
  public:
    explicit JournalDescriptionTableComponent(kiv::gui::MOD mod);

    void configure() override;

    // A copy of the paged model that shares its filters and counters with this table.
    Model get_decoration_callback() const { return *table_callback; }
};
