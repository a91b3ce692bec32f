/*
 * Hands OperationHeaderComponent the title icon and tooltip and two buttons, each an image, a
 * label and the mode value it writes.
 */
#include "gui/components/pages/account_item/account_item_operation_header_component.hpp"

AccountItemOperationHeaderComponent::AccountItemOperationHeaderComponent(
    kiv::gui::MOD mod, kiv::gui::account_item::OPERATION* mode)
    : OperationHeaderComponent(mod, mode, "account_item.png", "勘定科目",
                               {{"form.png", "新規", kiv::gui::account_item::FORM},
                                {"filter.png", "抽出", kiv::gui::account_item::FILTER}}) {}
