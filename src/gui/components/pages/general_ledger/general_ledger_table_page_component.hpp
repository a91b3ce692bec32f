#pragma once
// The general-ledger page (総勘定元帳): its main header over the ledger table of the chosen
// closed period, and its operation window (closed-period choice, filter, CSV). The page's
// navigation button opens the window on the closed-period choice and closes it again.
#include <memory>

#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/pages/general_ledger/general_ledger_operation_page_component.hpp"
#include "gui/journal_closed.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class GeneralLedgerTablePageComponent : public Component {
  public:
    GeneralLedgerTablePageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page);
    // A copy switches the same mode as the page it was copied from.
    GeneralLedgerTablePageComponent(const GeneralLedgerTablePageComponent& other);
    GeneralLedgerTablePageComponent& operator=(const GeneralLedgerTablePageComponent& other);
    ~GeneralLedgerTablePageComponent() override;

    // The page atom (shown only while it is the current page), then the operation window.
    void configure() override;

    kiv::gui::journal_closed::OPERATION get_mode() const { return *mode; }

  private:
    kiv::value_ptr<PageComponent> page;
    kiv::value_ptr<GeneralLedgerOperationPageComponent> operation_page;
    std::shared_ptr<kiv::gui::journal_closed::OPERATION> mode;
};
