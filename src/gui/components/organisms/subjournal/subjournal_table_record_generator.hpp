#pragma once
// One journal entry as a row of the subsidiary-book table: thirteen cells that edit the entry in
// place (date with its calendar, debit and credit names, codes with the account-item picker,
// amounts, the classification with its picker, the free description, the 有 and 常 boxes) and
// the "更新" and "削除" buttons, each behind the table's confirmation dialog. The
// classification cell is what moves an entry to another journal description.
//
// Rows are built on a page builder's worker thread; their actions run on the GUI thread. An
// action holds the row's inputs through shared ownership, so it stays sound when the page it
// came from has been dropped while the dialog was open.
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "format/quorvel/journal.hpp"
#include "format/quorvel/journal_entry.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/molecules/table/row_write.hpp"
#include "gui/mod.hpp"
#include "gui/view/text.hpp"

class JournalDescriptionClassifyInputComponent;

class SubjournalTableRecordGenerator {
  public:
    using Confirm = std::function<std::function<void()>(std::function<void()>, std::string)>;
    using DatePicker = std::function<std::function<void()>(
        std::function<void(std::chrono::year_month_day)>, std::chrono::year_month_day)>;
    using Picker = std::function<std::function<void()>(std::function<void(unsigned, std::string)>)>;
    using TextView = std::shared_ptr<kiv::gui::Text<std::nullptr_t>>;

    // The live inputs of one row, shared with the row's cells.
    struct RowInputs {
        TextView date;
        TextView debit_account_code;
        TextView debit_money;
        TextView credit_account_code;
        TextView credit_money;
        // a copy of the cell's input: it shares the chosen id
        std::shared_ptr<const JournalDescriptionClassifyInputComponent> classify;
        TextView journal_description;
        std::shared_ptr<bool> valid;
        std::shared_ptr<bool> always_on;

        kiv::format::journal::EntryTexts texts() const;
    };

    // "更新": after 500 ms since the row was built or its last update was posted, with the web
    // layer free, a date of the calendar, every other field of its shape and a classification
    // chosen, PUTs the served entry with the edited keys; a 200 answer renews "journals". Its
    // refusals also write a line to standard output ("timer", "io_budy", or the five entry
    // checks and the chosen id).
    struct Update : kiv::gui::table::RowUpdate<kiv::format::Journal> {
        Update(kiv::gui::MOD mod, kiv::format::Journal journal, RowInputs inputs);
    };

    // "削除": DELETEs the entry as it was served, whatever the row shows.
    struct Delete : kiv::gui::table::RowDelete<kiv::format::Journal> {
        Delete(kiv::gui::MOD mod, kiv::format::Journal journal);
    };

    SubjournalTableRecordGenerator(kiv::gui::MOD mod, unsigned tr_height,
                                   std::vector<unsigned> td_width, unsigned text_size,
                                   Confirm confirm, DatePicker date_picker,
                                   Picker account_item_picker, Picker classify_picker);

    std::list<TdComponent> operator()(kiv::format::Journal journal);

  private:
    kiv::gui::MOD mod;
    unsigned tr_height;
    std::vector<unsigned> td_width;
    unsigned text_size;
    Confirm confirm;
    DatePicker date_picker;
    Picker account_item_picker;
    Picker classify_picker;
};
