#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"

#include "format/quorvel/account_item_filter.hpp"

namespace {

kiv::gui::picker::ListPickerSpec<kiv::format::AccountItem> account_items() {
    using kiv::format::AccountItem;
    kiv::gui::picker::ListPickerSpec<AccountItem> spec;
    spec.key = "account_items";
    spec.path_prefix = "/account_items/json?year=";
    // the list may hold other years' items; only the fiscal year's get a button
    spec.pick = [](std::list<AccountItem> items, unsigned year, const std::string&) {
        return kiv::format::account_item::filter::year(year).second(std::move(items));
    };
    spec.item = [](const AccountItem& item) { return std::pair{item.id, item.name}; };
    spec.choice = [](const AccountItem& item) {
        return std::pair<unsigned, std::string>{item.code, item.name};
    };
    spec.close_at_once = true;
    spec.here = "src/gui/components/organisms/account_item/account_item_picker_window_component";
    return spec;
}

}  // namespace

AccountItemPickerWindowComponent::AccountItemPickerWindowComponent(kiv::gui::MOD mod)
    : ListPickerWindowComponent(mod, account_items()) {}
