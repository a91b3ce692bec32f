/*
 * Judges on each call whether the shared lines are stale and hands the request to fetch_when_due
 * with the feed's throttle and holder.
 */
#include "gui/components/organisms/financial_statement/financial_statement_feed.hpp"

#include <string>

#include "store/store.hpp"
#include "web/callback/format/fetch_when_due.hpp"

namespace {

constexpr const char* list_path = "/financial_statements/json?journal_closed_id=";

}  // namespace

FinancialStatementFeed::FinancialStatementFeed(kiv::gui::MOD mod)
    : mod(mod), state(std::make_shared<State>(mod)) {}

void FinancialStatementFeed::fetch_if_due() {
    const std::uint32_t selected = mod.store->journal_closed_id.load();
    const bool stale = !state->holder->is_current() || state->fetched_closed_id.load() != selected;
    // the lines are for the period this request asks for, whatever is chosen meanwhile
    kiv::web::fetch_when_due(
        mod, state->throttle, *state->holder, stale,
        [selected] { return list_path + std::to_string(selected); },
        [state = state, selected] {
            state->fetched_closed_id.store(selected);
            // The id is stored before the generation grows, so a table that sees the new
            // generation also reads the new period.
            state->generation.fetch_add(1);
        });
}
