/*
 * Builds the financial-statement page. It holds a mode in a shared_ptr that starts at CLOSE, an
 * operation window that reads that mode, and a page atom made by make_table_page with the
 * statement panels as its content. The toggle and close lambdas capture only the raw mode pointer.
 * configure appends the page atom, then the operation window.
 */
#include "gui/components/pages/financial_statement/financial_statement_table_panels_page_component.hpp"

#include "gui/components/organisms/financial_statement/financial_statement_table_panels_component.hpp"
#include "gui/components/pages/table_page_frame.hpp"

FinancialStatementTablePanelsPageComponent::FinancialStatementTablePanelsPageComponent(
    kiv::gui::MOD mod, kiv::gui::page::MAIN page)
    : Component(mod, false),
      mode(std::make_shared<kiv::gui::journal_closed::OPERATION>(kiv::gui::journal_closed::CLOSE)) {
    using kiv::gui::journal_closed::CLOSE;
    using kiv::gui::journal_closed::JOURNAL_CLOSED;
    FinancialStatementTablePanelsComponent panels(this->mod);
    // This pointer stays valid as long as this object or any copy holds the shared_ptr; the window
    // and the lambdas hold only the pointer.
    auto* value = mode.get();
    operation_page = kiv::make_value<FinancialStatementOperationPageComponent>(this->mod, value);
    // Example: pressing the navigation button on a closed page sets JOURNAL_CLOSED, and pressing
    // it from any other mode sets CLOSE.
    auto toggle_action = [value] { *value = *value == CLOSE ? JOURNAL_CLOSED : CLOSE; };
    auto close_action = [value] { *value = CLOSE; };
    // The lambda keeps its own copy of the panels and is mutable so that it can call them.
    this->page = std::make_unique<PageComponent>(kiv::gui::make_table_page(
        this->mod, page, toggle_action, close_action, [panels]() mutable { return panels(); }));
}

// The defaulted copy copies the shared_ptr, so the copy writes the same mode.
FinancialStatementTablePanelsPageComponent::FinancialStatementTablePanelsPageComponent(
    const FinancialStatementTablePanelsPageComponent& other) = default;
FinancialStatementTablePanelsPageComponent& FinancialStatementTablePanelsPageComponent::operator=(
    const FinancialStatementTablePanelsPageComponent& other) = default;
FinancialStatementTablePanelsPageComponent::~FinancialStatementTablePanelsPageComponent() = default;

void FinancialStatementTablePanelsPageComponent::configure() {
    append_child(page.get());
    append_child(operation_page.get());
}
