#pragma once
// The general ledger of the chosen closed period: a header row and 24 lines per page in a
// scrolling table box, the page bar under it. It fetches
// "/general_ledgers/json?journal_closed_id=" at most once a second, once after it is built and
// again whenever the chosen period differs from the one its rows are for, and only while the
// web layer is idle. The period its rows are for is the one the fetch sent.
//
// The general-ledger page keeps it by value in a child generator and hands the filter callables
// of `get_decoration_callback()` to its filter. A copy shares the records, the fetched period,
// filters and page counters of the table it was copied from, but builds pages on its own.
#include <atomic>
#include <cstdint>
#include <memory>

#include "chrono/timer.hpp"
#include "format/quorvel/general_ledger.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/page_navigation/page_navigation_component.hpp"
#include "gui/components/molecules/table_scroll_box/table_scroll_box_component.hpp"
#include "gui/components/organisms/general_ledger/general_ledger_table_record_generator.hpp"
#include "utils/value_ptr.hpp"
#include "web/callback/format/fetch_when_due.hpp"
#include "web/callback/format/pplx_get_format_decoration_table_callback.hpp"

class GeneralLedgerTableComponent : public Component {
  public:
    using Model =
        kiv::web::callback::pplx::GetFormatDecorationTableCallback<kiv::format::GeneralLedger>;
    using Holder = kiv::web::callback::pplx::GetFormatCallback<kiv::format::GeneralLedger>;

    explicit GeneralLedgerTableComponent(kiv::gui::MOD mod);
    GeneralLedgerTableComponent(const GeneralLedgerTableComponent& other);
    GeneralLedgerTableComponent& operator=(const GeneralLedgerTableComponent& other);
    ~GeneralLedgerTableComponent() override;

    void configure() override;

    // A copy of the paged model that shares its filters and counters with this table.
    Model get_decoration_callback() const { return *decoration_callback; }
    // The closed period whose lines the table holds (0 before the first fetch).
    std::uint32_t get_fetched_closed_id() const { return fetched_closed_id->load(); }

  private:
    std::shared_ptr<std::atomic<std::uint32_t>> fetched_closed_id;
    kiv::value_ptr<BoxComponent> table_box;
    kiv::value_ptr<TableScrollBoxComponent> page_table;
    kiv::value_ptr<BoxComponent> navigation_box;
    kiv::value_ptr<PageNavigationComponent> navigation;
    kiv::value_ptr<Holder> get_callback;
    kiv::value_ptr<Model> decoration_callback;
    kiv::value_ptr<GeneralLedgerTableRecordGenerator> record_generator;
    std::unique_ptr<kiv::web::callback::pplx::TablePageCoro<kiv::format::GeneralLedger>> page_coro;
    kiv::web::FetchThrottle throttle;
};
