#pragma once
// The financial statements' operation window: the closed-period picker (mode 1, 集計日) under
// its header bar.
#include "gui/components/organisms/operation/operation_header_component.hpp"
#include "gui/components/pages/operation/operation_window_component.hpp"

class FinancialStatementOperationHeaderComponent : public OperationHeaderComponent {
  public:
    // 決算書 icon, 集計日, CSV作成 | close
    FinancialStatementOperationHeaderComponent(kiv::gui::MOD mod,
                                               kiv::gui::journal_closed::OPERATION* mode);
};

class FinancialStatementOperationPageComponent : public OperationWindowComponent {
  public:
    FinancialStatementOperationPageComponent(kiv::gui::MOD mod,
                                             kiv::gui::journal_closed::OPERATION* mode);
};
