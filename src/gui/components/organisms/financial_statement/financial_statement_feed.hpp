#pragma once
// The statement lines of one closed period as the five statement tables share them: one list
// holder, the period the held lines were fetched for, a count of successful fetches and one
// throttle. One request feeds all five tables; whichever table finds the feed out of date first
// in a frame posts it, at most once a second and only while the web layer is idle.
//
// Copies share everything, so a request in flight keeps it alive after the tables are gone.
#include <atomic>
#include <cstdint>
#include <memory>

#include "format/quorvel/financial_statement.hpp"
#include "gui/mod.hpp"
#include "web/callback/format/fetch_when_due.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"

class FinancialStatementFeed {
  public:
    using Holder = kiv::web::callback::pplx::GetFormatCallback<kiv::format::FinancialStatement>;

    explicit FinancialStatementFeed(kiv::gui::MOD mod);

    // Posts the request for the selected closed period when the held lines are not for it (or
    // not current), a second has passed since the last one was posted and no request runs.
    void fetch_if_due();

    const Holder& holder() const { return *state->holder; }
    std::uint32_t fetched_closed_id() const { return state->fetched_closed_id.load(); }
    // Grows by one with every successful fetch.
    std::uint64_t generation() const { return state->generation.load(); }

  private:
    struct State {
        explicit State(kiv::gui::MOD mod)
            : holder(std::make_shared<Holder>(mod, "financial_statements")) {}
        std::shared_ptr<Holder> holder;
        std::atomic<std::uint32_t> fetched_closed_id{0};
        std::atomic<std::uint64_t> generation{0};
        kiv::web::FetchThrottle throttle;
    };

    kiv::gui::MOD mod;
    std::shared_ptr<State> state;
};
