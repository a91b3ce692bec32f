#pragma once
// One journal entry as a row of the journal table: twelve cells that edit the entry in place
// (date with its calendar, debit and credit names, codes and amounts, description, the 有 and 常
// boxes) and the "更新" and "削除" buttons, each behind the table's confirmation dialog.
//
// Rows are built on a page builder's worker thread; their actions run on the GUI thread. An
// action holds the row's texts and flags through shared pointers, so it stays sound when the
// page it came from has been dropped while the dialog was open.
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "format/quorvel/journal.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/molecules/table/row_write.hpp"
#include "gui/mod.hpp"
#include "gui/view/text.hpp"

class JournalTableRecordGenerator {
  public:
    using Confirm = std::function<std::function<void()>(std::function<void()>, std::string)>;
    using DatePicker = std::function<std::function<void()>(
        std::function<void(std::chrono::year_month_day)>, std::chrono::year_month_day)>;
    using AccountItemPicker =
        std::function<std::function<void()>(std::function<void(unsigned, std::string)>)>;
    using TextView = std::shared_ptr<kiv::gui::Text<std::nullptr_t>>;

    // "更新": after 500 ms since the row was built or its last update was posted, with the web
    // layer free, a date of the calendar and every other field of its shape, PUTs the served
    // entry with the edited keys; a 200 answer renews "journals".
    struct Update : kiv::gui::table::RowUpdate<kiv::format::Journal> {
        Update(kiv::gui::MOD mod, kiv::format::Journal journal, TextView date,
               TextView debit_account_code, TextView debit_money, TextView credit_account_code,
               TextView credit_money, TextView journal_description, std::shared_ptr<bool> valid,
               std::shared_ptr<bool> always_on);
    };

    // "削除": DELETEs the entry as it was served, whatever the row shows.
    struct Delete : kiv::gui::table::RowDelete<kiv::format::Journal> {
        Delete(kiv::gui::MOD mod, kiv::format::Journal journal);
    };

    JournalTableRecordGenerator(kiv::gui::MOD mod, unsigned tr_height,
                                std::vector<unsigned> td_width, unsigned text_size,
                                Confirm confirm_fc, DatePicker date_picker_fc,
                                AccountItemPicker account_item_picker_fc);

    std::list<TdComponent> operator()(kiv::format::Journal journal);

  private:
    kiv::gui::MOD mod;
    unsigned tr_height;
    std::vector<unsigned> td_width;
    unsigned text_size;
    Confirm confirm_fc;
    DatePicker date_picker_fc;
    AccountItemPicker account_item_picker_fc;
};
