#include "gui/components/organisms/subjournal/subjournal_table_record_generator.hpp"

#include <iostream>

#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/child.hpp"
#include "gui/components/molecules/checkbox/check_box_component.hpp"
#include "gui/components/molecules/item/click_item_component.hpp"
#include "gui/components/organisms/account_item/account_item_input_component.hpp"
#include "gui/components/organisms/calender/calender_input_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_input_component.hpp"
#include "utils/translation.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_delete_format_callback.hpp"
#include "web/callback/format/pplx_update_format_callback.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/put_delete_format.hpp"

namespace {

constexpr const char* path = "/journals/json";
constexpr const char* update_tag = "UPDATE SUBJOURNAL";
constexpr const char* delete_tag = "DELETE SUBJOURNAL";
constexpr std::int64_t throttle_ms = 500;

}  // namespace

kiv::format::subjournal::EntryTexts SubjournalTableRecordGenerator::RowInputs::texts() const {
    kiv::format::subjournal::EntryTexts t;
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

SubjournalTableRecordGenerator::Update::Update(kiv::gui::MOD mod, kiv::format::Journal journal,
                                               RowInputs inputs)
    : timer(std::make_unique<Timer>()),
      mod(mod),
      journal(std::move(journal)),
      inputs(std::move(inputs)) {}

SubjournalTableRecordGenerator::Update::Update(const Update& other)
    : timer(std::make_unique<Timer>(*other.timer)),
      mod(other.mod),
      journal(other.journal),
      inputs(other.inputs) {}

SubjournalTableRecordGenerator::Update& SubjournalTableRecordGenerator::Update::operator=(
    const Update& other) {
    timer = std::make_unique<Timer>(*other.timer);
    mod = other.mod;
    journal = other.journal;
    inputs = other.inputs;
    return *this;
}

void SubjournalTableRecordGenerator::Update::operator()() {
    const kiv::gui::MOD context = mod;
    (*this)([context] { kiv::web::callback::pplx::UpdateFormatCallback{context}("journals"); });
}

void SubjournalTableRecordGenerator::Update::operator()(std::function<void()> done) {
    kiv::web::callback::pplx::AlertCallback alert{mod};
    if (timer->elapsed() < throttle_ms) {
        std::cout << "timer" << std::endl;
        return alert.too_many_request(update_tag);
    }
    if (mod.io_loop->io_busy()) {
        std::cout << "io_budy" << std::endl;
        return alert.io_busy(update_tag);
    }
    const kiv::format::subjournal::EntryTexts texts = inputs.texts();
    kiv::format::Journal edited = journal;
    if (!kiv::format::subjournal::write_entry(edited.value, texts)) {
        for (bool passed : kiv::format::subjournal::shape_checks(texts))
            std::cout << (passed ? "1" : "0") << std::endl;
        std::cout << texts.journal_description_id << std::endl;
        return alert.invalid_input(update_tag);
    }
    timer->suspend();
    mod.io_loop->post(
        kiv::web::update_format_task(mod, *timer, std::move(edited), path, std::move(done)));
}

SubjournalTableRecordGenerator::Delete::Delete(kiv::gui::MOD mod, kiv::format::Journal journal)
    : timer(std::make_unique<Timer>()), mod(mod), journal(std::move(journal)) {}

SubjournalTableRecordGenerator::Delete::Delete(const Delete& other)
    : timer(std::make_unique<Timer>(*other.timer)), mod(other.mod), journal(other.journal) {}

SubjournalTableRecordGenerator::Delete& SubjournalTableRecordGenerator::Delete::operator=(
    const Delete& other) {
    timer = std::make_unique<Timer>(*other.timer);
    mod = other.mod;
    journal = other.journal;
    return *this;
}

void SubjournalTableRecordGenerator::Delete::operator()() {
    const kiv::gui::MOD context = mod;
    (*this)([context] { kiv::web::callback::pplx::DeleteFormatCallback{context}("journals"); });
}

void SubjournalTableRecordGenerator::Delete::operator()(std::function<void()> done) {
    kiv::web::callback::pplx::AlertCallback alert{mod};
    if (timer->elapsed() < throttle_ms) return alert.too_many_request(delete_tag);
    if (mod.io_loop->io_busy()) return alert.io_busy(delete_tag);
    timer->suspend();
    mod.io_loop->post(kiv::web::delete_format_task(mod, journal, *timer, path, std::move(done)));
}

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
    const unsigned h = tr_height - 1;
    const auto center = kiv::gui::box::CENTER;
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
    auto account_input = [&](std::size_t column, unsigned code, BoxTextComponent& name) {
        return AccountItemInputComponent(mod, width(column), h, 255, 255, 255, 255, center,
                                         std::to_string(code), name.get_text(), text_size, 0, 0, 0,
                                         account_item_picker);
    };

    CalenderInputComponent calender_input_date(mod, width(0), h, 255, 255, 255, 255, center,
                                               kiv::utils::to_ymd(journal.date), text_size, 0, 0, 0,
                                               date_picker);
    BoxTextComponent box_text_debit_name = text(1, false, journal.debit_account_name);
    auto account_input_debit_code =
        account_input(2, journal.debit_account_code, box_text_debit_name);
    BoxTextComponent box_text_debit_money = text(3, true, std::to_string(journal.debit_money));
    BoxTextComponent box_text_credit_name = text(4, false, journal.credit_account_name);
    auto account_input_credit_code =
        account_input(5, journal.credit_account_code, box_text_credit_name);
    BoxTextComponent box_text_credit_money = text(6, true, std::to_string(journal.credit_money));
    auto classify_input = std::make_shared<JournalDescriptionClassifyInputComponent>(
        mod, width(7), h, 255, 255, 255, 255, center, journal.journal_description_id,
        journal.journal_description_classify, text_size, 0, 0, 0, classify_picker);
    BoxTextComponent box_text_description = text(8, true, journal.journal_description);
    auto valid = std::make_shared<bool>(journal.valid);
    auto always_on = std::make_shared<bool>(journal.always_on);
    CheckBoxComponent check_box_valid = check(9, journal.valid, valid);
    CheckBoxComponent check_box_always_on = check(10, journal.always_on, always_on);

    RowInputs inputs{calender_input_date.share_text(),
                     account_input_debit_code.share_text(),
                     box_text_debit_money.share_text(),
                     account_input_credit_code.share_text(),
                     box_text_credit_money.share_text(),
                     classify_input,
                     box_text_description.share_text(),
                     valid,
                     always_on};
    Update update(mod, journal, std::move(inputs));
    BoxTextComponent box_text_update(mod, width(11), h, 200, 200, 200, 255, center, false, "更新",
                                     text_size, 0, 0, 0);
    ClickItemComponent click_item_update(
        mod, confirm(std::function<void()>(update), "更新しますか？"), child(box_text_update));

    Delete del(mod, journal);
    BoxTextComponent box_text_delete(mod, width(12), h, 200, 200, 200, 255, center, false, "削除",
                                     text_size, 0, 0, 0);
    ClickItemComponent click_item_delete(mod, confirm(std::function<void()>(del), "削除しますか？"),
                                         child(box_text_delete));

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
    td.emplace_back(mod, child(click_item_update));
    td.emplace_back(mod, child(click_item_delete));
    return td;
}
