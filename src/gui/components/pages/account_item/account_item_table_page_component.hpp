#pragma once
// The account-item page (勘定科目): the account-item table under the page's main header, and
// the operation window with the entry form and the filter. The page owns the window's mode
// (0 closed, 1 form, 2 filter), shared by every copy of the page: the main header's
// navigation action of this page toggles it, moving to another page closes it, and the
// operation header's buttons switch it.
#include <memory>

#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/pages/account_item/account_item_operation_page_component.hpp"
#include "gui/operation.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class AccountItemTablePageComponent : public Component {
  public:
    AccountItemTablePageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page);
    // Copies share the mode; each has its own page atom and operation page.
    AccountItemTablePageComponent(const AccountItemTablePageComponent& other);
    AccountItemTablePageComponent& operator=(const AccountItemTablePageComponent& other);
    ~AccountItemTablePageComponent() override;

    // The page atom (which shows the page only while it is the current one), then the
    // operation window, in every frame.
    void configure() override;

    kiv::gui::account_item::OPERATION get_mode() const { return *mode; }

  private:
    kiv::value_ptr<PageComponent> page;
    kiv::value_ptr<AccountItemOperationPageComponent> operation_page;
    std::shared_ptr<kiv::gui::account_item::OPERATION> mode;
};
