#pragma once
// The financial-statement page (決算書): its main header and the statement panels.
#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/component.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class FinancialStatementTablePanelsPageComponent : public Component {
  public:
    FinancialStatementTablePanelsPageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page);
    FinancialStatementTablePanelsPageComponent(
        const FinancialStatementTablePanelsPageComponent& other);
    FinancialStatementTablePanelsPageComponent& operator=(
        const FinancialStatementTablePanelsPageComponent& other);
    ~FinancialStatementTablePanelsPageComponent() override;

    // The page atom, in every frame; it shows the page only while it is the current one.
    void configure() override;

  private:
    kiv::value_ptr<PageComponent> page;
};
