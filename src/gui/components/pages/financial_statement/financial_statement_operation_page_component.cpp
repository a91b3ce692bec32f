/*
 * Builds the financial statements' operation window from the shared operation header and window
 * components. The header gets the statements' icon and title, one mode button for the
 * closed-period choice, and a CSV action. The window holds a single template, that header over the
 * closed-period picker. Both read and write the mode pointer the page passes in.
 */
#include "gui/components/pages/financial_statement/financial_statement_operation_page_component.hpp"

#include "gui/components/organisms/financial_statement/financial_statement_csv_header_action_component.hpp"
#include "gui/components/organisms/financial_statement/journal_closed_picker_component.hpp"

FinancialStatementOperationHeaderComponent::FinancialStatementOperationHeaderComponent(
    kiv::gui::MOD mod, kiv::gui::journal_closed::OPERATION* mode)
    : OperationHeaderComponent(
          mod, mode, "financial_statement.png", "決算書",
          {{"compile.png", "集計日", kiv::gui::journal_closed::JOURNAL_CLOSED}},
          {FinancialStatementCsvHeaderActionComponent(mod, 40, 40, 80, 80, 80, 255, 30, 30, 80, 80,
                                                      80, 255, kiv::gui::box::CENTER)}) {}

// Only JOURNAL_CLOSED opens this window, because it is both the sole mode button and the last open
// mode.
FinancialStatementOperationPageComponent::FinancialStatementOperationPageComponent(
    kiv::gui::MOD mod, kiv::gui::journal_closed::OPERATION* mode)
    : OperationWindowComponent(mod, mode, kiv::gui::page::FINANCIAL_STATEMENT,
                               kiv::gui::journal_closed::JOURNAL_CLOSED, Order::BODIES_FIRST,
                               "src/gui/components/pages/financial_statement/"
                               "financial_statement_operation_page_component") {
    // The header and the picker share the page's mode, so the picker's choice and the header's
    // buttons act on one value.
    const FinancialStatementOperationHeaderComponent picker_header(this->mod, mode);
    const JournalClosedPickerComponent picker(this->mod, mode);
    add_template(picker_header, picker);
}
