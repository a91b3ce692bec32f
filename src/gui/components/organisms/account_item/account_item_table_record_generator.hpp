#pragma once
// The row of one account item in the account-item table: year, code, name, category (a select
// box), colour (cell painted in that colour), and the buttons "更新" and "削除", each asking in
// the table's confirmation dialog before its action runs. Rows are built on a page builder's
// worker thread; the actions run on the GUI thread.
//
// The actions keep shares of the cells' text views and of the category, never pointers into a
// row: a dialog confirmed after the row's page was replaced (or the table destroyed) reads what
// the cells last held and touches nothing freed.
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "format/quorvel/account_item.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/molecules/table/row_write.hpp"
#include "gui/mod.hpp"
#include "gui/view/text.hpp"

class AccountItemTableRecordGenerator {
  public:
    using Confirm = std::function<std::function<void()>(std::function<void()>, std::string)>;
    using TextView = std::shared_ptr<kiv::gui::Text<std::nullptr_t>>;

    // Sends the row's record with the edited code, name, category and colour (PUT).
    class Update : public kiv::gui::table::RowUpdate<kiv::format::AccountItem> {
      public:
        Update(kiv::gui::MOD mod, kiv::format::AccountItem record, TextView code, TextView name,
               std::shared_ptr<unsigned> category, TextView color);
    };

    // Sends the row's record as received (DELETE).
    class Delete : public kiv::gui::table::RowDelete<kiv::format::AccountItem> {
      public:
        Delete(kiv::gui::MOD mod, kiv::format::AccountItem record);
    };

    // The category chosen in the row's list; sent with the next update of the row.
    struct Select {
        kiv::gui::MOD mod;
        std::shared_ptr<unsigned> category;
        void operator()(unsigned value);
    };

    AccountItemTableRecordGenerator(kiv::gui::MOD mod, unsigned row_height,
                                    std::vector<unsigned> column_widths, unsigned font_size,
                                    Confirm confirm);

    std::list<TdComponent> operator()(kiv::format::AccountItem record);

  private:
    kiv::gui::MOD mod;
    unsigned row_height;
    std::vector<unsigned> column_widths;
    unsigned font_size;
    Confirm confirm;
};
