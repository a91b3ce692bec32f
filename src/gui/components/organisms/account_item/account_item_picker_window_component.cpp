/*
 * Sets up the generic list picker for account items. The layout names the cache key and the
 * request path prefix ending in "year=". It narrows each fetched list to the fiscal year and maps
 * an item to its button (id and name) and to the choice handed back (code and name). The
 * list-picker base does the fetching, builds the buttons and runs the window.
 */
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"

#include "format/quorvel/account_item_filter.hpp"

namespace {

kiv::gui::picker::ListPickerLayout<kiv::format::AccountItem> account_items() {
    using kiv::format::AccountItem;
    kiv::gui::picker::ListPickerLayout<AccountItem> layout;
    layout.key = "account_items";
    layout.path_prefix = "/account_items/json?year=";
    // the list may hold other years' items; only the fiscal year's get a button
    layout.pick = [](std::list<AccountItem> items, unsigned year, const std::string&) {
        // The third argument is unused; the year filter's second member is applied to the whole
        // moved list.
        return kiv::format::account_item::filter::year(year).second(std::move(items));
    };
    layout.item = [](const AccountItem& item) { return std::pair{item.id, item.name}; };
    layout.choice = [](const AccountItem& item) {
        return std::pair<unsigned, std::string>{item.code, item.name};
    };
    layout.close_at_once = true;
    layout.here = "src/gui/components/organisms/account_item/account_item_picker_window_component";
    layout.lines = {.built = 101, .configured = 246, .chosen = 21, .closed = 148, .opened = 224};
    return layout;
}

}  // namespace

AccountItemPickerWindowComponent::AccountItemPickerWindowComponent(kiv::gui::MOD mod)
    : ListPickerWindowComponent(mod, account_items()) {}
