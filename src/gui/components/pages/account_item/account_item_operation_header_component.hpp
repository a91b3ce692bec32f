#pragma once
// The header band of the account-item operation window: from the left the title icon
// (tooltip "勘定科目"), the entry-form button "新規" and the filter button "抽出"; at the
// right end the close button. The buttons write the page's mode: 1, 2 and 0.
#include <memory>

#include "gui/components/component.hpp"
#include "gui/components/molecules/header_action/header_action_component.hpp"
#include "gui/operation.hpp"
#include "utils/value_ptr.hpp"

class AccountItemOperationHeaderComponent : public Component {
  public:
    // `mode`: the account-item page's mode variable, which outlives the header.
    AccountItemOperationHeaderComponent(kiv::gui::MOD mod, kiv::gui::account_item::OPERATION* mode);
    AccountItemOperationHeaderComponent(const AccountItemOperationHeaderComponent& other);
    AccountItemOperationHeaderComponent& operator=(const AccountItemOperationHeaderComponent&) =
        delete;
    ~AccountItemOperationHeaderComponent() override;

    void configure() override { append_child(header.get()); }

  private:
    kiv::value_ptr<HeaderActionComponent> header;
};
