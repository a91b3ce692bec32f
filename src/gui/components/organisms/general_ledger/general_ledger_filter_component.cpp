/*
 * Builds the ledger filter's five inputs and rows, and shows them only in filter mode. make_inputs
 * turns each row's text into a named filter for insert. make_panel hands the same shared key list
 * to the inputs and to the FilterPanel, so both work on one list. configure attaches the pickers
 * on every call and the panel only in FILTER mode.
 */
#include "gui/components/organisms/general_ledger/general_ledger_filter_component.hpp"

#include "assert/assert.hpp"
#include "gui/components/molecules/filter/filter_rows.hpp"
#include "gui/components/molecules/filter/named_filter_input.hpp"
#include "gui/components/organisms/picker/close_picker_windows.hpp"
#include "store/store.hpp"
#include "utils/date_number_text.hpp"
#include "utils/pattern.hpp"

namespace {

namespace ledger_filter = kiv::format::general_ledger::filter;
using LedgerInput = kiv::gui::NamedFilterInput<ledger_filter::Named>;

}  // namespace

GeneralLedgerFilterComponent::Inputs GeneralLedgerFilterComponent::make_inputs(
    kiv::gui::MOD mod, Insert insert, std::shared_ptr<std::list<std::string>> keys) {
    using namespace kiv::gui;
    // Binds the shared mod, insert callable and key list, so each input differs only in its tag
    // and how it reads its text.
    const auto input = [&](const char* tag, LedgerInput::Build build) {
        return LedgerInput(mod, tag, insert, keys, std::move(build));
    };
    // digits only, and a value a code can hold ("0012" is 12)
    const auto code = shaped_number<std::uint32_t>(kiv::utils::is_number);
    return Inputs{
        input("FILTER GENERAL LEDGER", shaped(kiv::utils::is_ymd, ledger_filter::date_from)),
        input("FILTER GENERAL_LEDGER", shaped(kiv::utils::is_ymd, ledger_filter::date_to)),
        input("FILTER JOURNAL", read_as(code, ledger_filter::account_code)),
        input("FILTER JOURNAL", read_as(code, ledger_filter::correspond_code)),
        input("", any_text(ledger_filter::description)),
    };
}

GeneralLedgerFilterComponent::GeneralLedgerFilterComponent(
    kiv::gui::MOD mod, kiv::gui::journal_closed::OPERATION* mode, Insert insert, Delete remove)
    : Component(mod, false),
      pickers(this->mod),
      window_ids(pickers.window_ids()),
      mode(mode),
      panel(make_panel(std::move(insert), std::move(remove))) {}

GeneralLedgerFilterComponent::GeneralLedgerFilterComponent(
    const GeneralLedgerFilterComponent& other) = default;
GeneralLedgerFilterComponent& GeneralLedgerFilterComponent::operator=(
    const GeneralLedgerFilterComponent& other) = default;
GeneralLedgerFilterComponent::~GeneralLedgerFilterComponent() = default;

FilterPanel GeneralLedgerFilterComponent::make_panel(Insert insert, Delete remove) const {
    auto keys = FilterPanel::new_keys();
    const Inputs inputs = make_inputs(mod, std::move(insert), keys);
    // Rows are in on-screen order. Both date rows and both code rows get their picker from
    // pickers; the description is a plain text row.
    std::list<ChildGenerator> rows{pickers.date_row("仕訳開始日", inputs.date_from),
                                   pickers.date_row("仕訳終了日", inputs.date_to),
                                   pickers.code_row("勘定科目番号", inputs.account_code),
                                   pickers.code_row("相手科目番号", inputs.correspond_code),
                                   kiv::gui::filter_row::text(mod, "摘要", inputs.description)};
    return FilterPanel(mod, keys, std::move(rows), std::move(remove));
}

void GeneralLedgerFilterComponent::configure() {
    // The pickers are attached whatever the mode, before the early return.
    pickers.attach(*this);
    if (*mode != kiv::gui::journal_closed::FILTER) {
        // leaving the filter closes an open calendar; coming back does not reopen it
        kiv::gui::picker::close_picker_windows(mod.store->windows, window_ids,
                                               "src/gui/components/organisms/general_ledger/"
                                               "general_ledger_filter_component");
        return;
    }
    panel.attach(*this);
}
