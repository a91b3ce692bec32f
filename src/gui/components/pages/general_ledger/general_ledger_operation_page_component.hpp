#pragma once
// The general ledger's operation window: under one header bar the closed-period picker (mode
// 1, 集計日) or the ledger filter (mode 2, 抽出). The filter's callables act on the table the
// page shows.
#include "gui/components/organisms/general_ledger/general_ledger_filter_component.hpp"
#include "gui/components/organisms/operation/operation_header_component.hpp"
#include "gui/components/pages/operation/operation_window_component.hpp"

class GeneralLedgerOperationHeaderComponent : public OperationHeaderComponent {
  public:
    // 総勘定元帳 icon, 集計日, 抽出, CSV作成 | close
    GeneralLedgerOperationHeaderComponent(kiv::gui::MOD mod,
                                          kiv::gui::journal_closed::OPERATION* mode);
};

class GeneralLedgerOperationPageComponent : public OperationWindowComponent {
  public:
    GeneralLedgerOperationPageComponent(kiv::gui::MOD mod,
                                        kiv::gui::journal_closed::OPERATION* mode,
                                        GeneralLedgerFilterComponent::Insert insert,
                                        GeneralLedgerFilterComponent::Delete remove);
};
