/*
 * Owns the two picker windows that the journal filter's rows open, and builds those rows. date_row
 * and code_row each make an input bound to its picker and wrap it with filter_row::input, whose
 * button hands the input's text to the row's operation. journal_rows returns the nine rows in
 * display order. attach() adds both windows to the owner, and window_ids() lists them in the same
 * order.
 */
#include "gui/components/organisms/journal/journal_filter_pickers.hpp"

#include "gui/components/molecules/filter/filter_rows.hpp"
#include "gui/components/organisms/account_item/account_item_input_component.hpp"
#include "gui/components/organisms/calender/calender_input_component.hpp"
#include "store/store.hpp"
#include "utils/date_number_text.hpp"

// today is computed once from the store's year at construction; later date rows start on that day
// even if the year changes.
JournalFilterPickers::JournalFilterPickers(kiv::gui::MOD mod)
    : mod(mod),
      today(kiv::utils::today_in_year(std::chrono::year{mod.store->year.load()})),
      calender_picker(
          kiv::make_value<CalenderPickerWindowComponent>(mod, kiv::gui::filter_row::text_size())),
      account_item_picker(kiv::make_value<AccountItemPickerWindowComponent>(mod)),
      name_text(std::make_shared<kiv::gui::Text<std::nullptr_t>>()) {}

JournalFilterPickers::JournalFilterPickers(const JournalFilterPickers& other) = default;

JournalFilterPickers& JournalFilterPickers::operator=(const JournalFilterPickers& other) = default;

JournalFilterPickers::~JournalFilterPickers() = default;

ChildGenerator JournalFilterPickers::date_row(std::string title,
                                              std::function<void(std::string)> on_filter) const {
    namespace row = kiv::gui::filter_row;
    // White fill, black text, left-aligned, starting on today and opening the shared calendar
    // picker.
    const CalenderInputComponent input(mod, row::input_width(), row::input_height(), 255, 255, 255,
                                       255, kiv::gui::box::MIDDLE_LEFT, today, row::text_size(), 0,
                                       0, 0, calender_picker->date_pikcer());
    return row::input(mod, std::move(title), ChildGenerator(input), input.get_text(),
                      std::move(on_filter));
}

ChildGenerator JournalFilterPickers::code_row(std::string title,
                                              std::function<void(std::string)> on_filter) const {
    namespace row = kiv::gui::filter_row;
    // Starts empty; both code rows are given the same name view and the same account-item picker.
    const AccountItemInputComponent input(mod, row::input_width(), row::input_height(), 255, 255,
                                          255, 255, kiv::gui::box::MIDDLE_LEFT, "", name_text.get(),
                                          row::text_size(), 0, 0, 0,
                                          account_item_picker->account_item_picker());
    return row::input(mod, std::move(title), ChildGenerator(input), input.get_text(),
                      std::move(on_filter));
}

std::list<ChildGenerator> JournalFilterPickers::journal_rows(
    const kiv::gui::journal::FilterInputs& inputs) const {
    namespace row = kiv::gui::filter_row;
    // The two date pickers open the one calendar window, and the two code rows open the one
    // account-item window.
    return {date_row("仕訳開始日", inputs.insert_date_from_fc),
            date_row("仕訳終了日", inputs.insert_date_to_fc),
            code_row("借方勘定科目番号", inputs.insert_debit_account_code_fc),
            code_row("貸方勘定科目番号", inputs.insert_credit_account_code_fc),
            row::text(mod, "摘要", inputs.insert_description_fc),
            row::text(mod, "有効", inputs.insert_valid_fc, "真偽"),
            row::text(mod, "常時取得", inputs.insert_always_on_fc, "真偽"),
            date_row("更新開始日", inputs.insert_updated_at_from_fc),
            date_row("更新終了日", inputs.insert_updated_at_to_fc)};
}

// Both windows must be appended for their ids to be closable from the filter's configure().
void JournalFilterPickers::attach(Component& owner) {
    owner.append_child(calender_picker.get());
    owner.append_child(account_item_picker.get());
}

// Calendar first, then the account-item picker, as the header documents for get_window_ids().
std::list<std::string> JournalFilterPickers::window_ids() const {
    return {calender_picker->get_id(), account_item_picker->get_id()};
}
