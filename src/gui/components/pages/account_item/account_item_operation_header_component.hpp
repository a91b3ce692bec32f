#pragma once
// The header band of the account-item operation window: from the left the title icon
// (tooltip "勘定科目"), the entry-form button "新規" and the filter button "抽出"; at the
// right end the close button. The buttons write the page's mode: 1, 2 and 0.
#include "gui/components/organisms/operation/operation_header_component.hpp"

class AccountItemOperationHeaderComponent : public OperationHeaderComponent {
  public:
    // `mode`: the account-item page's mode variable, which outlives the header.
    AccountItemOperationHeaderComponent(kiv::gui::MOD mod, kiv::gui::account_item::OPERATION* mode);
};
