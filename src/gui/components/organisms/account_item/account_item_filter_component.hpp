#pragma once
// The filter of the account-item operation window: rows 西暦, 番号, 科目名, 財務名 and 背景色,
// each with its own filter button, and under them one breadcrumb per filter in force. A
// button hands a named filter ("code:101" and the function that keeps those items) to the
// table through the insert callback; a click on a breadcrumb withdraws every filter of its
// key through the delete callback. The filter never sees the items itself.
#include <functional>
#include <list>
#include <string>

#include "format/quorvel/account_item_filter.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/filter/filter_panel.hpp"

class AccountItemFilterComponent : public Component {
  public:
    using InsertCallback = std::function<void(kiv::format::account_item::NamedFilter)>;
    using DeleteCallback = std::function<void(std::string)>;

    // The callbacks are the table's insert_specific_fc() and delete_specific_fc().
    AccountItemFilterComponent(kiv::gui::MOD mod, InsertCallback insert_fc,
                               DeleteCallback delete_fc);
    // Copies share the active keys.
    AccountItemFilterComponent(const AccountItemFilterComponent& other);
    AccountItemFilterComponent& operator=(const AccountItemFilterComponent&) = delete;
    ~AccountItemFilterComponent() override;

    void configure() override { panel.attach(*this); }

    // The keys of the filters handed on and not withdrawn, oldest first.
    const std::list<std::string>& active_keys() const { return panel.active_keys(); }

  private:
    FilterPanel panel;
};
