/*
 * Builds the account-item operation window from two content templates, both under the same
 * operation header, each registered with the mode value that shows it.
 */
#include "gui/components/pages/account_item/account_item_operation_page_component.hpp"

#include "gui/components/organisms/account_item/account_item_filter_component.hpp"
#include "gui/components/organisms/account_item/account_item_form_component.hpp"
#include "gui/components/pages/account_item/account_item_operation_header_component.hpp"

AccountItemOperationPageComponent::AccountItemOperationPageComponent(
    kiv::gui::MOD mod, kiv::gui::account_item::OPERATION* mode, InsertCallback insert_fc,
    DeleteCallback delete_fc)
    : OperationWindowComponent(
          mod, mode, kiv::gui::page::ACCOUNT_ITEM, kiv::gui::account_item::FILTER,
          Order::MODE_FIRST,
          "src/gui/components/pages/account_item/account_item_operation_page_component") {
    // The header and contents are built once as locals and handed to add_template, which takes
    // them by reference.
    const AccountItemOperationHeaderComponent header(this->mod, mode);
    const AccountItemFormComponent form(this->mod);
    add_template(header, form, kiv::gui::account_item::FORM);
    // The insert and delete callbacks move on into the filter, so the page keeps no copy of them.
    const AccountItemFilterComponent filter(this->mod, std::move(insert_fc), std::move(delete_fc));
    add_template(header, filter, kiv::gui::account_item::FILTER);
}
