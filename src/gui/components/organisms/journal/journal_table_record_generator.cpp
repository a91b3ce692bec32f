#include "gui/components/organisms/journal/journal_table_record_generator.hpp"

#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/child.hpp"
#include "gui/components/molecules/checkbox/check_box_component.hpp"
#include "gui/components/molecules/item/click_item_component.hpp"
#include "gui/components/organisms/account_item/account_item_input_component.hpp"
#include "gui/components/organisms/calender/calender_input_component.hpp"
#include "utils/date_number_text.hpp"
#include "utils/pattern.hpp"
#include "utils/translation.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_delete_format_callback.hpp"
#include "web/callback/format/pplx_update_format_callback.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/put_delete_format.hpp"

namespace {

constexpr const char* path = "/journals/json";
constexpr const char* update_tag = "UPDATE JOURNAL";
constexpr const char* delete_tag = "DELETE JOURNAL";
constexpr std::int64_t throttle_ms = 500;

}  // namespace

JournalTableRecordGenerator::Update::Update(kiv::gui::MOD mod, kiv::format::Journal journal,
                                            TextView date, TextView debit_account_code,
                                            TextView debit_money, TextView credit_account_code,
                                            TextView credit_money, TextView journal_description,
                                            std::shared_ptr<bool> valid,
                                            std::shared_ptr<bool> always_on)
    : mod(mod),
      journal(std::move(journal)),
      date(std::move(date)),
      debit_account_code(std::move(debit_account_code)),
      debit_money(std::move(debit_money)),
      credit_account_code(std::move(credit_account_code)),
      credit_money(std::move(credit_money)),
      journal_description(std::move(journal_description)),
      valid(std::move(valid)),
      always_on(std::move(always_on)) {}

void JournalTableRecordGenerator::Update::operator()() {
    const kiv::gui::MOD context = mod;
    (*this)([context] { kiv::web::callback::pplx::UpdateFormatCallback{context}("journals"); });
}

void JournalTableRecordGenerator::Update::operator()(std::function<void()> done) {
    kiv::web::callback::pplx::AlertCallback alert{mod};
    if (timer.elapsed() < throttle_ms) return alert.too_many_request(update_tag);
    if (mod.io_loop->io_busy()) return alert.io_busy(update_tag);
    const std::string date_text = date->text;
    if (!kiv::utils::is_ymd(date_text) || !kiv::utils::is_number(debit_account_code->text) ||
        !kiv::utils::is_integer(debit_money->text) ||
        !kiv::utils::is_number(credit_account_code->text) ||
        !kiv::utils::is_integer(credit_money->text))
        return alert.invalid_input(update_tag);
    // Codes and amounts are sent as signed 32-bit integers: text that matches its pattern but
    // does not fit is refused like text of the wrong shape.
    const auto debit_code = kiv::utils::to_int32(debit_account_code->text);
    const auto debit = kiv::utils::to_int32(debit_money->text);
    const auto credit_code = kiv::utils::to_int32(credit_account_code->text);
    const auto credit = kiv::utils::to_int32(credit_money->text);
    if (!debit_code || !debit || !credit_code || !credit) return alert.invalid_input(update_tag);

    kiv::format::Journal edited = journal;
    edited.value["date"] = kiv::utils::ymd_to_datetime(date_text);
    edited.value["debit_account_code"] = Json::Int(*debit_code);
    edited.value["debit_money"] = Json::Int(*debit);
    edited.value["credit_account_code"] = Json::Int(*credit_code);
    edited.value["credit_money"] = Json::Int(*credit);
    edited.value["journal_description"] = journal_description->text;
    edited.value["valid"] = *valid;
    edited.value["always_on"] = *always_on;
    timer.suspend();
    mod.io_loop->post(
        kiv::web::update_format_task(mod, timer, std::move(edited), path, std::move(done)));
}

JournalTableRecordGenerator::Delete::Delete(kiv::gui::MOD mod, kiv::format::Journal journal)
    : mod(mod), journal(std::move(journal)) {}

void JournalTableRecordGenerator::Delete::operator()() {
    const kiv::gui::MOD context = mod;
    (*this)([context] { kiv::web::callback::pplx::DeleteFormatCallback{context}("journals"); });
}

void JournalTableRecordGenerator::Delete::operator()(std::function<void()> done) {
    kiv::web::callback::pplx::AlertCallback alert{mod};
    if (timer.elapsed() < throttle_ms) return alert.too_many_request(delete_tag);
    if (mod.io_loop->io_busy()) return alert.io_busy(delete_tag);
    timer.suspend();
    mod.io_loop->post(kiv::web::delete_format_task(mod, journal, timer, path, std::move(done)));
}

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
    const unsigned h = tr_height - 1;
    auto width = [this](std::size_t column) { return td_width.at(column) - 1; };
    auto text = [&](std::size_t column, bool editable, std::string shown) {
        return BoxTextComponent(mod, width(column), h, 255, 255, 255, 255, kiv::gui::box::CENTER,
                                editable, std::move(shown), text_size, 0, 0, 0);
    };
    // The box mirrors its state into a flag the update action shares.
    auto check = [&](std::size_t column, bool state, const std::shared_ptr<bool>& flag) {
        return CheckBoxComponent(mod, width(column), h, 255, 255, 255, 255, kiv::gui::box::CENTER,
                                 40, 40, 40, state, [flag](bool now) { *flag = now; });
    };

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
    auto valid = std::make_shared<bool>(journal.valid);
    auto always_on = std::make_shared<bool>(journal.always_on);
    CheckBoxComponent check_box_valid = check(8, journal.valid, valid);
    CheckBoxComponent check_box_always_on = check(9, journal.always_on, always_on);

    Update update(mod, journal, calender_input_date.share_text(),
                  account_input_debit_code.share_text(), box_text_debit_money.share_text(),
                  account_input_credit_code.share_text(), box_text_credit_money.share_text(),
                  box_text_description.share_text(), valid, always_on);
    BoxTextComponent box_text_update(mod, width(10), h, 200, 200, 200, 255, kiv::gui::box::CENTER,
                                     false, "更新", text_size, 0, 0, 0);
    ClickItemComponent click_item_update(
        mod, confirm_fc(std::function<void()>(update), "更新しますか？"), child(box_text_update));

    Delete del(mod, journal);
    BoxTextComponent box_text_delete(mod, width(11), h, 200, 200, 200, 255, kiv::gui::box::CENTER,
                                     false, "削除", text_size, 0, 0, 0);
    ClickItemComponent click_item_delete(
        mod, confirm_fc(std::function<void()>(del), "削除しますか？"), child(box_text_delete));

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
    cells.emplace_back(mod, child(click_item_update));
    cells.emplace_back(mod, child(click_item_delete));
    return cells;
}
