#pragma once
// The account-item page (勘定科目): its main header and the account-item table.
#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/component.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class AccountItemTablePageComponent : public Component {
  public:
    AccountItemTablePageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page);
    AccountItemTablePageComponent(const AccountItemTablePageComponent& other);
    AccountItemTablePageComponent& operator=(const AccountItemTablePageComponent& other);
    ~AccountItemTablePageComponent() override;

    // The page atom, in every frame; it shows the page only while it is the current one.
    void configure() override;

  private:
    kiv::value_ptr<PageComponent> page;
};
