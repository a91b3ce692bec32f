#pragma once
// The date and account-code rows of the filters over journal entries (the journal's, the
// subsidiary book's and the general ledger's): a calendar input or an account-code input in a
// filter row, every date row sharing one calendar picker window and every code row one
// account-item picker window. The owning filter attaches the pickers in every frame, whatever
// it shows, and closes their windows while it is not shown. The journal filter's nine rows are
// made here too: the subsidiary book's filter shows them around a row of its own. Copies own
// copies of the pickers.
#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "gui/components/component.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "gui/components/organisms/calender/calender_picker_window_component.hpp"
#include "gui/components/organisms/journal/journal_filter_inputs.hpp"
#include "gui/view/text.hpp"
#include "utils/value_ptr.hpp"

class JournalFilterPickers {
  public:
    explicit JournalFilterPickers(kiv::gui::MOD mod);
    JournalFilterPickers(const JournalFilterPickers& other);
    JournalFilterPickers& operator=(const JournalFilterPickers& other);
    ~JournalFilterPickers();

    // A calendar input that starts at today in the store's fiscal year; the button hands on
    // its date text.
    ChildGenerator date_row(std::string title, std::function<void(std::string)> on_filter) const;
    // An empty account-code input; the button hands on its code text. The picked account's
    // name is written where no row shows it.
    ChildGenerator code_row(std::string title, std::function<void(std::string)> on_filter) const;

    // The journal filter's nine rows, in order, over its input operations: 仕訳開始日,
    // 仕訳終了日, 借方勘定科目番号, 貸方勘定科目番号, 摘要, 有効 and 常時取得 (both starting at
    // "真偽"), 更新開始日, 更新終了日.
    std::list<ChildGenerator> journal_rows(const kiv::gui::journal::FilterInputs& inputs) const;

    // The calendar picker, then the account-item picker, as children of `owner`.
    void attach(Component& owner);
    // Their window ids, in that order.
    std::list<std::string> window_ids() const;

  private:
    kiv::gui::MOD mod;
    std::chrono::year_month_day today;
    kiv::value_ptr<CalenderPickerWindowComponent> calender_picker;
    kiv::value_ptr<AccountItemPickerWindowComponent> account_item_picker;
    std::shared_ptr<kiv::gui::Text<std::nullptr_t>> name_text;
};
