#pragma once
// The financial-statement page (決算書): its main header over the five statement panels of the
// chosen closed period, and its operation window (closed-period choice, CSV). The page's
// navigation button opens the window and closes it again.
#include <memory>

#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/pages/financial_statement/financial_statement_operation_page_component.hpp"
#include "gui/journal_closed.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class FinancialStatementTablePanelsPageComponent : public Component {
  public:
    FinancialStatementTablePanelsPageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page);
    // A copy switches the same mode as the page it was copied from.
    FinancialStatementTablePanelsPageComponent(
        const FinancialStatementTablePanelsPageComponent& other);
    FinancialStatementTablePanelsPageComponent& operator=(
        const FinancialStatementTablePanelsPageComponent& other);
    ~FinancialStatementTablePanelsPageComponent() override;

    // The page atom (shown only while it is the current page), then the operation window.
    void configure() override;

    kiv::gui::journal_closed::OPERATION get_mode() const { return *mode; }

  private:
    kiv::value_ptr<PageComponent> page;
    kiv::value_ptr<FinancialStatementOperationPageComponent> operation_page;
    std::shared_ptr<kiv::gui::journal_closed::OPERATION> mode;
};
