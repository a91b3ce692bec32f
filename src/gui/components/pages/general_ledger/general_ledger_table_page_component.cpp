/*
 * Builds the general-ledger page. It holds a mode in a shared_ptr that starts at CLOSE. It takes
 * the insert and delete callables from the ledger table's decoration callback and hands them to
 * the operation window. It wraps the table in the page atom made by make_table_page. The lambdas
 * capture only the raw mode pointer. configure appends the page atom, then the operation window.
 */
#include "gui/components/pages/general_ledger/general_ledger_table_page_component.hpp"

#include "gui/components/organisms/general_ledger/general_ledger_table_component.hpp"
#include "gui/components/pages/table_page_frame.hpp"

GeneralLedgerTablePageComponent::GeneralLedgerTablePageComponent(kiv::gui::MOD mod,
                                                                 kiv::gui::page::MAIN page)
    : Component(mod, false),
      mode(std::make_shared<kiv::gui::journal_closed::OPERATION>(kiv::gui::journal_closed::CLOSE)) {
    using kiv::gui::journal_closed::CLOSE;
    using kiv::gui::journal_closed::JOURNAL_CLOSED;
    GeneralLedgerTableComponent table(this->mod);
    // the filter acts on the table shown: model copies share its filters and counters
    auto remove = table.get_decoration_callback().delete_specific_fc();
    // Both callables come from the same table object that is later copied into the page's content
    // generator.
    auto insert = table.get_decoration_callback().insert_specific_fc();
    // This pointer stays valid while this object or any copy holds the shared_ptr.
    auto* value = mode.get();
    operation_page = kiv::make_value<GeneralLedgerOperationPageComponent>(
        this->mod, value, std::move(insert), std::move(remove));
    // Example: from CLOSE the button opens the closed-period choice (JOURNAL_CLOSED), and from
    // JOURNAL_CLOSED or FILTER it closes the window.
    auto toggle_action = [value] { *value = *value == CLOSE ? JOURNAL_CLOSED : CLOSE; };
    auto close_action = [value] { *value = CLOSE; };
    // The table is copied into a mutable lambda, which calls that copy for each frame's content.
    this->page = std::make_unique<PageComponent>(kiv::gui::make_table_page(
        this->mod, page, toggle_action, close_action, [table]() mutable { return table(); }));
}

// The defaulted copy copies the shared_ptr, so the copy switches the same mode.
GeneralLedgerTablePageComponent::GeneralLedgerTablePageComponent(
    const GeneralLedgerTablePageComponent& other) = default;
GeneralLedgerTablePageComponent& GeneralLedgerTablePageComponent::operator=(
    const GeneralLedgerTablePageComponent& other) = default;
GeneralLedgerTablePageComponent::~GeneralLedgerTablePageComponent() = default;

void GeneralLedgerTablePageComponent::configure() {
    append_child(page.get());
    append_child(operation_page.get());
}
