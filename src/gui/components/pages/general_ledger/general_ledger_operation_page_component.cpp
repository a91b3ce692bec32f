/*
 * Builds the general ledger's operation window. The header has the ledger's icon and title, two
 * mode buttons (集計日 for the closed-period choice, 抽出 for the filter) and a CSV action. The window
 * lays two templates over each other, the picker and the ledger filter, and both use the page's
 * mode pointer. Only the filter receives the insert and remove callables that act on the ledger
 * table.
 */
#include "gui/components/pages/general_ledger/general_ledger_operation_page_component.hpp"

#include "gui/components/organisms/financial_statement/journal_closed_picker_component.hpp"
#include "gui/components/organisms/general_ledger/general_ledger_csv_header_action_component.hpp"

GeneralLedgerOperationHeaderComponent::GeneralLedgerOperationHeaderComponent(
    kiv::gui::MOD mod, kiv::gui::journal_closed::OPERATION* mode)
    : OperationHeaderComponent(
          mod, mode, "general_ledger.png", "総勘定元帳",
          {{"compile.png", "集計日", kiv::gui::journal_closed::JOURNAL_CLOSED},
           {"filter.png", "抽出", kiv::gui::journal_closed::FILTER}},
          {GeneralLedgerCsvHeaderActionComponent(mod, 40, 40, 80, 80, 80, 255, 30, 30, 80, 80, 80,
                                                 255, kiv::gui::box::CENTER)}) {}

// FILTER as the last open mode lets both JOURNAL_CLOSED and FILTER open the window.
GeneralLedgerOperationPageComponent::GeneralLedgerOperationPageComponent(
    kiv::gui::MOD mod, kiv::gui::journal_closed::OPERATION* mode,
    GeneralLedgerFilterComponent::Insert insert, GeneralLedgerFilterComponent::Delete remove)
    : OperationWindowComponent(
          mod, mode, kiv::gui::page::GENERAL_LEDGER, kiv::gui::journal_closed::FILTER,
          Order::BODIES_FIRST,
          "src/gui/components/pages/general_ledger/general_ledger_operation_page_component") {
    // both templates lie on top of each other: one header bar is seen, and only the body of
    // the current mode has content
    const GeneralLedgerOperationHeaderComponent picker_header(this->mod, mode);
    // The picker gets only the mode; it takes none of the filter callables.
    const JournalClosedPickerComponent picker(this->mod, mode);
    add_template(picker_header, picker);
    // A second header object is built for the second template; it writes the same mode as the
    // first.
    const GeneralLedgerOperationHeaderComponent filter_header(this->mod, mode);
    // insert and remove are moved in here, so the filter is their only holder from now on.
    const GeneralLedgerFilterComponent filter(this->mod, mode, std::move(insert),
                                              std::move(remove));
    add_template(filter_header, filter);
}
