#pragma once
// The general-ledger page (総勘定元帳): its main header and the ledger table.
#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/component.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class GeneralLedgerTablePageComponent : public Component {
  public:
    GeneralLedgerTablePageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page);
    GeneralLedgerTablePageComponent(const GeneralLedgerTablePageComponent& other);
    GeneralLedgerTablePageComponent& operator=(const GeneralLedgerTablePageComponent& other);
    ~GeneralLedgerTablePageComponent() override;

    // The page atom, in every frame; it shows the page only while it is the current one.
    void configure() override;

  private:
    kiv::value_ptr<PageComponent> page;
};
