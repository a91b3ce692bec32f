#pragma once
// The application: the seven main pages under the main window, of which only the current
// one is built each frame. Building it shows the account-item page, so a rebuild after a
// fiscal-year change starts there again.
#include "gui/components/component.hpp"
#include "gui/components/pages/account_item/account_item_table_page_component.hpp"
#include "gui/components/pages/financial_statement/financial_statement_table_panels_page_component.hpp"
#include "gui/components/pages/general_ledger/general_ledger_table_page_component.hpp"
#include "gui/components/pages/journal/journal_table_page_component.hpp"
#include "gui/components/pages/journal_description/journal_description_table_page_component.hpp"
#include "gui/components/pages/subjournal/subjournal_table_page_component.hpp"
#include "gui/components/pages/system/system_message_page_component.hpp"
#include "utils/value_ptr.hpp"

class AppComponent : public Component {
  public:
    explicit AppComponent(kiv::gui::MOD mod);
    AppComponent(const AppComponent& other);
    AppComponent& operator=(const AppComponent& other);
    ~AppComponent() override;

    // Attaches all seven pages, in member order (pages 1, 2, 3, 7, 4, 5, 6).
    void configure() override;

  private:
    kiv::value_ptr<AccountItemTablePageComponent> account_item;
    kiv::value_ptr<JournalDescriptionTablePageComponent> journal_description;
    kiv::value_ptr<JournalTablePageComponent> journal;
    kiv::value_ptr<SystemMessagePageComponent> system_message;
    kiv::value_ptr<SubjournalTablePageComponent> subjournal;
    kiv::value_ptr<GeneralLedgerTablePageComponent> general_ledger;
    kiv::value_ptr<FinancialStatementTablePanelsPageComponent> financial_statement;
};
