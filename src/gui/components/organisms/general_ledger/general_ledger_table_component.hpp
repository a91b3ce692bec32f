#pragma once
// The general ledger of the chosen closed period: a header row and 24 lines per page in a
// scrolling table box, the page bar under it. It fetches
// "/general_ledgers/json?journal_closed_id=" at most once a second, once after it is built and
// again whenever the chosen period differs from the one its rows are for, and only while the
// web layer is idle. The period its rows are for is the one the fetch sent.
//
// The general-ledger page keeps it by value in a child generator and hands the filter callables
// of `get_decoration_callback()` to its filter. A copy shares the records, the fetched period,
// filters and page counters of the table it was copied from, but throttles and builds pages on
// its own.
#include <atomic>
#include <cstdint>
#include <memory>

#include "format/quorvel/general_ledger.hpp"
#include "gui/components/organisms/general_ledger/general_ledger_table_record_generator.hpp"
#include "gui/components/organisms/table/paged_table_component.hpp"

class GeneralLedgerTableComponent
    : public PagedTableComponent<kiv::format::GeneralLedger, GeneralLedgerTableRecordGenerator> {
  public:
    explicit GeneralLedgerTableComponent(kiv::gui::MOD mod);

    void configure() override;

    // A copy of the paged model that shares its filters and counters with this table.
    Model get_decoration_callback() const { return *table_callback; }
    // The closed period whose lines the table holds (0 before the first fetch).
    std::uint32_t get_fetched_closed_id() const { return fetched_closed_id->load(); }

  private:
    std::shared_ptr<std::atomic<std::uint32_t>> fetched_closed_id;
};
