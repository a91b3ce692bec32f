/*
 * Builds the account-item page around one shared mode value: the table's filter callbacks go to
 * the operation window, and two actions that write the mode go to the main-header page frame. The
 * table is handed to the frame as a child generator, so the frame builds it and this component
 * holds no table of its own.
 */
#include "gui/components/pages/account_item/account_item_table_page_component.hpp"

#include "gui/components/organisms/account_item/account_item_table_component.hpp"
#include "gui/components/pages/table_page_frame.hpp"

AccountItemTablePageComponent::AccountItemTablePageComponent(kiv::gui::MOD mod,
                                                             kiv::gui::page::MAIN page)
    : Component(mod, false),
      mode(std::make_shared<kiv::gui::account_item::OPERATION>(kiv::gui::account_item::CLOSED)) {
    namespace op = kiv::gui::account_item;
    const AccountItemTableComponent table(this->mod);
    // Both callbacks act on the filter state that the table and all its copies share.
    auto delete_fc = table.get_decoration_callback().delete_specific_fc();
    auto insert_fc = table.get_decoration_callback().insert_specific_fc();
    operation_page = std::make_unique<AccountItemOperationPageComponent>(
        this->mod, mode.get(), std::move(insert_fc), std::move(delete_fc));
    op::OPERATION* shared_mode = mode.get();
    // Closed opens the form; any open mode, form or filter, closes.
    auto toggle_action = [shared_mode] {
        *shared_mode = *shared_mode == op::CLOSED ? op::FORM : op::CLOSED;
    };
    auto close_action = [shared_mode] { *shared_mode = op::CLOSED; };
    this->page = std::make_unique<PageComponent>(kiv::gui::make_table_page(
        this->mod, page, toggle_action, close_action, ChildGenerator(table)));
}

AccountItemTablePageComponent::AccountItemTablePageComponent(
    const AccountItemTablePageComponent& other) = default;

AccountItemTablePageComponent& AccountItemTablePageComponent::operator=(
    const AccountItemTablePageComponent& other) = default;

AccountItemTablePageComponent::~AccountItemTablePageComponent() = default;

void AccountItemTablePageComponent::configure() {
    append_child(page.get());
    append_child(operation_page.get());
}
