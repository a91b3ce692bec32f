#include "gui/components/organisms/financial_statement/financial_statement_feed.hpp"

#include <string>

#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"

namespace {

constexpr std::int64_t fetch_interval_ms = 1000;
constexpr const char* list_path = "/financial_statements/json?journal_closed_id=";

}  // namespace

FinancialStatementFeed::FinancialStatementFeed(kiv::gui::MOD mod)
    : mod(mod), state(std::make_shared<State>(mod)) {}

void FinancialStatementFeed::fetch_if_due() {
    const std::uint32_t selected = mod.store->journal_closed_id.load();
    if (state->timer.elapsed() < fetch_interval_ms) return;
    if (state->holder->is_current() && state->fetched_closed_id.load() == selected) return;
    if (mod.io_loop->io_busy()) return;
    state->timer.suspend();
    // the lines are for the period this request asks for, whatever is chosen meanwhile
    mod.io_loop->post(kiv::web::fetch_format_task<kiv::format::FinancialStatement>(
        mod, state->timer, *state->holder, list_path + std::to_string(selected),
        [state = state, selected] {
            state->fetched_closed_id.store(selected);
            state->generation.fetch_add(1);
        }));
}
