/*
 * Owns the seven page components, builds each one with its page identifier, and attaches all of
 * them as children in configure. The store's current page is set to the account-item page before
 * any page is constructed. Which page is built each frame is left to the store's page and the
 * pages themselves; this component only holds and links them.
 */
#include "gui/components/app/app_component.hpp"

#include "store/store.hpp"

AppComponent::AppComponent(kiv::gui::MOD mod) : Component(mod, false) {
    // Before the first page is built.
    this->mod.store->page = kiv::gui::page::ACCOUNT_ITEM;
    using namespace kiv::gui::page;
    // Each page is constructed with this component's mod and the page identifier it stands for.
    account_item = std::make_unique<AccountItemTablePageComponent>(this->mod, ACCOUNT_ITEM);
    journal_description =
        std::make_unique<JournalDescriptionTablePageComponent>(this->mod, JOURNAL_DESCRIPTION);
    journal = std::make_unique<JournalTablePageComponent>(this->mod, JOURNAL);
    system_message = std::make_unique<SystemMessagePageComponent>(this->mod, SYSTEM_MESSAGE);
    subjournal = std::make_unique<SubjournalTablePageComponent>(this->mod, SUBJOURNAL);
    general_ledger = std::make_unique<GeneralLedgerTablePageComponent>(this->mod, GENERAL_LEDGER);
    financial_statement = std::make_unique<FinancialStatementTablePanelsPageComponent>(
        this->mod, FINANCIAL_STATEMENT);
}

AppComponent::AppComponent(const AppComponent& other) = default;

AppComponent& AppComponent::operator=(const AppComponent& other) = default;

// Pages are released in the reverse of the order they were made, financial statement first and
// account item last.
AppComponent::~AppComponent() {
    financial_statement.reset();
    general_ledger.reset();
    subjournal.reset();
    system_message.reset();
    journal.reset();
    journal_description.reset();
    account_item.reset();
}

void AppComponent::configure() {
    append_child(account_item.get());
    append_child(journal_description.get());
    append_child(journal.get());
    append_child(system_message.get());
    append_child(subjournal.get());
    append_child(general_ledger.get());
    append_child(financial_statement.get());
}
