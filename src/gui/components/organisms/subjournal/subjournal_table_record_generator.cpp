/*
 * Turns one journal entry into the thirteen cells of a subsidiary-book table row, in column order,
 * each prefilled from the entry. The editable cells share their text or state with a RowInputs,
 * which the Update action reads only when it runs, so edits made after the row was built are the
 * ones sent. Update writes those texts into its own copy of the entry and sends it to
 * "/journals/json"; Delete sends its copy for removal. Both mark "journals" for renewal and report
 * under their own tags.
 */
#include "gui/components/organisms/subjournal/subjournal_table_record_generator.hpp"

#include <iostream>

#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/child.hpp"
#include "gui/components/molecules/checkbox/check_box_component.hpp"
#include "gui/components/molecules/table/row_write_buttons.hpp"
#include "gui/components/organisms/account_item/account_item_input_component.hpp"
#include "gui/components/organisms/calender/calender_input_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_input_component.hpp"
#include "utils/translation.hpp"

namespace {

// Shared by update and delete; only the tags tell the two apart in messages.
constexpr const char* path = "/journals/json";
constexpr const char* update_tag = "UPDATE SUBJOURNAL";
constexpr const char* delete_tag = "DELETE SUBJOURNAL";

}  // namespace

// Reads each field at call time. As in the form, the names are left out and the classification is
// taken by its id.
kiv::format::journal::EntryTexts SubjournalTableRecordGenerator::RowInputs::texts() const {
    kiv::format::journal::EntryTexts t;
    t.date = date->text;
    t.debit_account_code = debit_account_code->text;
    t.debit_money = debit_money->text;
    t.credit_account_code = credit_account_code->text;
    t.credit_money = credit_money->text;
    t.journal_description_id = *classify->get_id();
    t.journal_description = journal_description->text;
    t.valid = *valid;
    t.always_on = *always_on;
    return t;
}

// The lambda edits the entry copy held by RowUpdate; its return value decides whether the update
// proceeds.
SubjournalTableRecordGenerator::Update::Update(kiv::gui::MOD mod, kiv::format::Journal journal,
                                               RowInputs inputs)
    : RowUpdate(mod, std::move(journal), {path, update_tag, update_tag, {"journals"}, true},
                [inputs = std::move(inputs)](kiv::format::Journal& edited) {
                    const kiv::format::journal::EntryTexts texts = inputs.texts();
                    // Accepted texts have already been written into `edited`.
                    if (kiv::format::journal::write_entry(edited.value, texts)) return true;
                    for (bool passed : kiv::format::journal::entry_checks(texts))
                        std::cout << (passed ? "1" : "0") << std::endl;
                    std::cout << texts.journal_description_id.value_or(0) << std::endl;
                    return false;
                }) {}

// Deletes by the row's own copy of the entry, so later edits in the row do not change what is
// removed.
SubjournalTableRecordGenerator::Delete::Delete(kiv::gui::MOD mod, kiv::format::Journal journal)
    : RowDelete(mod, std::move(journal), {path, delete_tag, delete_tag, {"journals"}}) {}

SubjournalTableRecordGenerator::SubjournalTableRecordGenerator(
    kiv::gui::MOD mod, unsigned tr_height, std::vector<unsigned> td_width, unsigned text_size,
    Confirm confirm, DatePicker date_picker, Picker account_item_picker, Picker classify_picker)
    : mod(mod),
      tr_height(tr_height),
      td_width(std::move(td_width)),
      text_size(text_size),
      confirm(std::move(confirm)),
      date_picker(std::move(date_picker)),
      account_item_picker(std::move(account_item_picker)),
      classify_picker(std::move(classify_picker)) {}

std::list<TdComponent> SubjournalTableRecordGenerator::operator()(kiv::format::Journal journal) {
    // Cells are one pixel smaller than their row and column; for example, the 120-wide date column
    // gives a 119-wide input.
    const unsigned h = tr_height - 1;
    const auto center = kiv::gui::box::CENTER;
    // at() throws std::out_of_range if fewer than 13 widths were given.
    auto width = [this](std::size_t column) { return td_width.at(column) - 1; };
    auto text = [&](std::size_t column, bool editable, std::string shown) {
        return BoxTextComponent(mod, width(column), h, 255, 255, 255, 255, center, editable,
                                std::move(shown), text_size, 0, 0, 0);
    };
    // The box mirrors its state into a flag the update action shares.
    auto check = [&](std::size_t column, bool state, const std::shared_ptr<bool>& flag) {
        return CheckBoxComponent(mod, width(column), h, 255, 255, 255, 255, center, 40, 40, 40,
                                 state, [flag](bool now) { *flag = now; });
    };
    // The code is shown as its decimal text, and the input gets the neighbouring name cell's text.
    auto account_input = [&](std::size_t column, unsigned code, BoxTextComponent& name) {
        return AccountItemInputComponent(mod, width(column), h, 255, 255, 255, 255, center,
                                         std::to_string(code), name.get_text(), text_size, 0, 0, 0,
                                         account_item_picker);
    };

    // The date is shown as year-month-day text from to_ymd.
    CalenderInputComponent calender_input_date(mod, width(0), h, 255, 255, 255, 255, center,
                                               kiv::utils::to_ymd(journal.date), text_size, 0, 0, 0,
                                               date_picker);
    // Name cells are read-only; amounts and the free description are editable.
    BoxTextComponent box_text_debit_name = text(1, false, journal.debit_account_name);
    auto account_input_debit_code =
        account_input(2, journal.debit_account_code, box_text_debit_name);
    BoxTextComponent box_text_debit_money = text(3, true, std::to_string(journal.debit_money));
    BoxTextComponent box_text_credit_name = text(4, false, journal.credit_account_name);
    auto account_input_credit_code =
        account_input(5, journal.credit_account_code, box_text_credit_name);
    BoxTextComponent box_text_credit_money = text(6, true, std::to_string(journal.credit_money));
    // Held by shared_ptr because RowInputs reads its id when the update runs.
    auto classify_input = std::make_shared<JournalDescriptionClassifyInputComponent>(
        mod, width(7), h, 255, 255, 255, 255, center, journal.journal_description_id,
        journal.journal_description_classify, text_size, 0, 0, 0, classify_picker);
    BoxTextComponent box_text_description = text(8, true, journal.journal_description);
    // Flags start at the entry's values; the check boxes write each toggle into them.
    auto valid = std::make_shared<bool>(journal.valid);
    auto always_on = std::make_shared<bool>(journal.always_on);
    CheckBoxComponent check_box_valid = check(9, journal.valid, valid);
    CheckBoxComponent check_box_always_on = check(10, journal.always_on, always_on);

    // Aggregate initialisation: the order must follow RowInputs' field order.
    RowInputs inputs{calender_input_date.share_text(),
                     account_input_debit_code.share_text(),
                     box_text_debit_money.share_text(),
                     account_input_credit_code.share_text(),
                     box_text_credit_money.share_text(),
                     classify_input,
                     box_text_description.share_text(),
                     valid,
                     always_on};
    // Columns 11 and 12 hold the two buttons, which go through the table's confirmation dialog.
    kiv::gui::table::RowWriteButtons buttons(mod, width(11), width(12), h, text_size, confirm,
                                             Update(mod, journal, std::move(inputs)),
                                             Delete(mod, journal));

    // Pushed in column order 0 to 12, matching the header labels and column_widths; reordering one
    // means reordering all three.
    std::list<TdComponent> td;
    td.emplace_back(mod, child(calender_input_date));
    td.emplace_back(mod, child(box_text_debit_name));
    td.emplace_back(mod, child(account_input_debit_code));
    td.emplace_back(mod, child(box_text_debit_money));
    td.emplace_back(mod, child(box_text_credit_name));
    td.emplace_back(mod, child(account_input_credit_code));
    td.emplace_back(mod, child(box_text_credit_money));
    td.emplace_back(mod, child(*classify_input));
    td.emplace_back(mod, child(box_text_description));
    td.emplace_back(mod, child(check_box_valid));
    td.emplace_back(mod, child(check_box_always_on));
    td.emplace_back(mod, child(buttons.update));
    td.emplace_back(mod, child(buttons.remove));
    return td;
}
