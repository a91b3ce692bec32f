/*
 * Turns one served journal entry into the twelve cells of an editable table row. operator() builds
 * each cell from the entry's fields. It shares the editable texts and two heap flags with an
 * Update action and hands the entry alone to a Delete action. RowWriteButtons then pairs those
 * actions with the confirm function. Update and Delete only configure RowUpdate and RowDelete with
 * the path, their tag and the "journals" name. The edit lambda is what turns the row's texts back
 * into the entry at update time.
 */
#include "gui/components/organisms/journal/journal_table_record_generator.hpp"

#include "format/quorvel/journal_entry.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/child.hpp"
#include "gui/components/molecules/checkbox/check_box_component.hpp"
#include "gui/components/molecules/table/row_write_buttons.hpp"
#include "gui/components/organisms/account_item/account_item_input_component.hpp"
#include "gui/components/organisms/calender/calender_input_component.hpp"
#include "utils/translation.hpp"

namespace {

constexpr const char* path = "/journals/json";
constexpr const char* update_tag = "UPDATE JOURNAL";
constexpr const char* delete_tag = "DELETE JOURNAL";

}  // namespace

// The lambda copies the shared pointers, so it reads the row's texts and flags as they stand when
// the update runs, and keeps them alive even if the row's page has been dropped.
JournalTableRecordGenerator::Update::Update(kiv::gui::MOD mod, kiv::format::Journal journal,
                                            TextView date, TextView debit_account_code,
                                            TextView debit_money, TextView credit_account_code,
                                            TextView credit_money, TextView journal_description,
                                            std::shared_ptr<bool> valid,
                                            std::shared_ptr<bool> always_on)
    : RowUpdate(mod, std::move(journal), {path, update_tag, update_tag, {"journals"}},
                [=](kiv::format::Journal& edited) {
                    // every key not written keeps what the service sent with the entry
                    return kiv::format::journal::write_entry(
                        edited.value, {date->text, debit_account_code->text, debit_money->text,
                                       credit_account_code->text, credit_money->text, std::nullopt,
                                       journal_description->text, *valid, *always_on});
                }) {}

// Delete keeps only the entry as it was served, so edits typed into the row never change what is
// deleted.
JournalTableRecordGenerator::Delete::Delete(kiv::gui::MOD mod, kiv::format::Journal journal)
    : RowDelete(mod, std::move(journal), {path, delete_tag, delete_tag, {"journals"}}) {}

JournalTableRecordGenerator::JournalTableRecordGenerator(kiv::gui::MOD mod, unsigned tr_height,
                                                         std::vector<unsigned> td_width,
                                                         unsigned text_size, Confirm confirm_fc,
                                                         DatePicker date_picker_fc,
                                                         AccountItemPicker account_item_picker_fc)
    : mod(mod),
      tr_height(tr_height),
      td_width(std::move(td_width)),
      text_size(text_size),
      confirm_fc(std::move(confirm_fc)),
      date_picker_fc(std::move(date_picker_fc)),
      account_item_picker_fc(std::move(account_item_picker_fc)) {}

std::list<TdComponent> JournalTableRecordGenerator::operator()(kiv::format::Journal journal) {
    // Each cell is one pixel smaller than its column and row; for example, a 120-wide column and a
    // 24-high row give a 119 x 23 cell.
    const unsigned h = tr_height - 1;
    // at() throws std::out_of_range for a missing index, so td_width must cover all twelve columns
    // used below.
    auto width = [this](std::size_t column) { return td_width.at(column) - 1; };
    // Read-only and editable text cells share one look: a white centred box with black text of
    // text_size.
    auto text = [&](std::size_t column, bool editable, std::string shown) {
        return BoxTextComponent(mod, width(column), h, 255, 255, 255, 255, kiv::gui::box::CENTER,
                                editable, std::move(shown), text_size, 0, 0, 0);
    };
    // The box mirrors its state into a flag the update action shares.
    auto check = [&](std::size_t column, bool state, const std::shared_ptr<bool>& flag) {
        return CheckBoxComponent(mod, width(column), h, 255, 255, 255, 255, kiv::gui::box::CENTER,
                                 40, 40, 40, state, [flag](bool now) { *flag = now; });
    };

    // The date cell starts at the entry's date converted to year_month_day, and opens the shared
    // calendar picker through date_picker_fc.
    CalenderInputComponent calender_input_date(
        mod, width(0), h, 255, 255, 255, 255, kiv::gui::box::CENTER,
        kiv::utils::to_ymd(journal.date), text_size, 0, 0, 0, date_picker_fc);
    BoxTextComponent box_text_debit_name = text(1, false, journal.debit_account_name);
    // a pick writes the code and the name cell; only the code is sent, the service fills the name
    AccountItemInputComponent account_input_debit_code(
        mod, width(2), h, 255, 255, 255, 255, kiv::gui::box::CENTER,
        std::to_string(journal.debit_account_code), box_text_debit_name.get_text(), text_size, 0, 0,
        0, account_item_picker_fc);
    BoxTextComponent box_text_debit_money = text(3, true, std::to_string(journal.debit_money));
    BoxTextComponent box_text_credit_name = text(4, false, journal.credit_account_name);
    AccountItemInputComponent account_input_credit_code(
        mod, width(5), h, 255, 255, 255, 255, kiv::gui::box::CENTER,
        std::to_string(journal.credit_account_code), box_text_credit_name.get_text(), text_size, 0,
        0, 0, account_item_picker_fc);
    BoxTextComponent box_text_credit_money = text(6, true, std::to_string(journal.credit_money));
    BoxTextComponent box_text_description = text(7, true, journal.journal_description);
    // The flags live on the heap so the check boxes can write them and the Update action can read
    // them after this builder has returned.
    auto valid = std::make_shared<bool>(journal.valid);
    auto always_on = std::make_shared<bool>(journal.always_on);
    CheckBoxComponent check_box_valid = check(8, journal.valid, valid);
    CheckBoxComponent check_box_always_on = check(9, journal.always_on, always_on);

    // Columns 10 and 11 hold the update and remove buttons, each run through confirm_fc.
    kiv::gui::table::RowWriteButtons buttons(
        mod, width(10), width(11), h, text_size, confirm_fc,
        Update(mod, journal, calender_input_date.share_text(),
               account_input_debit_code.share_text(), box_text_debit_money.share_text(),
               account_input_credit_code.share_text(), box_text_credit_money.share_text(),
               box_text_description.share_text(), valid, always_on),
        Delete(mod, journal));

    // Cells go in header order: 日付, debit name, code and 金額, credit name, code and 金額, 摘要, 有, 常,
    // and then the two buttons.
    std::list<TdComponent> cells;
    cells.emplace_back(mod, child(calender_input_date));
    cells.emplace_back(mod, child(box_text_debit_name));
    cells.emplace_back(mod, child(account_input_debit_code));
    cells.emplace_back(mod, child(box_text_debit_money));
    cells.emplace_back(mod, child(box_text_credit_name));
    cells.emplace_back(mod, child(account_input_credit_code));
    cells.emplace_back(mod, child(box_text_credit_money));
    cells.emplace_back(mod, child(box_text_description));
    cells.emplace_back(mod, child(check_box_valid));
    cells.emplace_back(mod, child(check_box_always_on));
    cells.emplace_back(mod, child(buttons.update));
    cells.emplace_back(mod, child(buttons.remove));
    return cells;
}
