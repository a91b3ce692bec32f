#pragma once
// The operation window of the account-item page: open exactly while the page's mode is not 0,
// it shows under the operation header the entry form (mode 1) or the filter (mode 2). Its
// title bar's close button does nothing.
#include <functional>
#include <string>

#include "format/quorvel/account_item_filter.hpp"
#include "gui/components/pages/operation/operation_window_component.hpp"
#include "gui/operation.hpp"

class AccountItemOperationPageComponent : public OperationWindowComponent {
  public:
    using InsertCallback = std::function<void(kiv::format::account_item::NamedFilter)>;
    using DeleteCallback = std::function<void(std::string)>;

    // `mode`: the page's mode variable (not owned); the callbacks go on to the filter.
    AccountItemOperationPageComponent(kiv::gui::MOD mod, kiv::gui::account_item::OPERATION* mode,
                                      InsertCallback insert_fc, DeleteCallback delete_fc);
};
