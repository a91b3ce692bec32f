#include "gui/components/organisms/journal/journal_form_component.hpp"

#include <drogon/utils/coroutine.h>

#include <algorithm>

#include "assert/assert.hpp"
#include "chrono/fiscal_day.hpp"
#include "format/quorvel/journal.hpp"
#include "gui/components/atoms/box_item/box_item_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/image/image_component.hpp"
#include "gui/components/molecules/form/form_checkbox_component.hpp"
#include "gui/components/molecules/form/form_item_component.hpp"
#include "gui/components/molecules/form/form_layout.hpp"
#include "gui/components/molecules/form/form_text_component.hpp"
#include "gui/components/molecules/form/form_text_copy_component.hpp"
#include "gui/components/molecules/item/click_item_component.hpp"
#include "gui/components/molecules/item/hover_item_component.hpp"
#include "gui/components/organisms/account_item/account_item_input_component.hpp"
#include "gui/components/organisms/calender/calender_input_component.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "utils/date_number_text.hpp"
#include "utils/pattern.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_insert_format_callback.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/post_format.hpp"
#include "web/request/request_task.hpp"

namespace {

const std::string TAG = "POST JOURNAL";

// A code or an amount as the 32-bit value the service stores: refused when the shape is
// wrong or the value does not fit.
std::optional<std::int32_t> read_value(const std::string& text, bool (*shape)(std::string)) {
    if (!shape(text)) return std::nullopt;
    return kiv::utils::to_int32(text);
}
bool digits_only(std::string text) {
    return kiv::utils::is_number(text);
}
bool signed_whole(std::string text) {
    return kiv::utils::is_integer(std::move(text));
}

}  // namespace

JournalFormComponent::Submit::Submit(kiv::gui::MOD mod, TextView* date, TextView* debit_code,
                                     TextView* debit_money, TextView* credit_code,
                                     TextView* credit_money, TextView* description, bool* valid,
                                     bool* always_on)
    : mod(mod),
      date(date),
      debit_code(debit_code),
      debit_money(debit_money),
      credit_code(credit_code),
      credit_money(credit_money),
      description(description),
      valid(valid),
      always_on(always_on),
      reset_flag(std::make_shared<bool>(false)),
      lock(std::make_shared<std::mutex>()) {}

void JournalFormComponent::Submit::operator()() {
    (*this)([mod = mod] { kiv::web::callback::pplx::InsertFormatCallback{mod}("journals"); });
}

void JournalFormComponent::Submit::operator()(std::function<void()> on_success) {
    kiv::web::callback::pplx::AlertCallback alert{mod};
    // A paused timer reads 0: a save whose request is still in flight is refused here too.
    if (timer.elapsed() < 500) return alert.too_many_request(TAG);
    if (mod.io_loop->io_busy()) return alert.io_busy(TAG);
    if (!kiv::utils::is_ymd(date->text)) return alert.invalid_input(TAG);
    const auto debit_code_value = read_value(debit_code->text, digits_only);
    const auto debit_money_value = read_value(debit_money->text, signed_whole);
    const auto credit_code_value = read_value(credit_code->text, digits_only);
    const auto credit_money_value = read_value(credit_money->text, signed_whole);
    if (!debit_code_value || !debit_money_value || !credit_code_value || !credit_money_value)
        return alert.invalid_input(TAG);

    kiv::format::Journal record;
    record.value["date"] = kiv::utils::ymd_to_datetime(date->text);
    record.value["debit_account_code"] = Json::Int(*debit_code_value);
    record.value["debit_money"] = Json::Int(*debit_money_value);
    record.value["credit_account_code"] = Json::Int(*credit_code_value);
    record.value["credit_money"] = Json::Int(*credit_money_value);
    record.value["journal_description"] = description->text;
    record.value["valid"] = *valid;
    record.value["always_on"] = *always_on;

    timer.suspend();
    auto saved = std::make_shared<bool>(false);
    auto body = [mod = mod, record, on_success, saved]() -> drogon::Task<void> {
        co_await kiv::web::request::post_format(mod.io_loop->client, mod.io_loop->request,
                                                "/journals/json", record);
        *saved = true;
        if (on_success) on_success();
    };
    // What was typed stays unless the service took the entry.
    auto completion = [lock = lock, reset_flag = reset_flag, saved] {
        std::lock_guard guard(*lock);
        if (*saved) *reset_flag = true;
    };
    mod.io_loop->post(kiv::web::request_task(mod, timer, std::move(body), std::move(completion)));
}

bool JournalFormComponent::Submit::reset() {
    std::lock_guard guard(*lock);
    if (!*reset_flag) return false;
    *reset_flag = false;
    debit_code->text.clear();
    debit_money->text.clear();
    credit_code->text.clear();
    credit_money->text.clear();
    description->text.clear();
    *valid = true;
    *always_on = false;
    return true;
}

JournalFormComponent::JournalFormComponent(kiv::gui::MOD mod, kiv::gui::journal::OPERATION* mode)
    : Component(mod, false), mode(mode) {
    const kiv::gui::ClassicTheme theme;
    const unsigned size = theme.form_text_size;
    width = theme.form_input_w;
    const unsigned row_height = theme.form_height;
    const unsigned field_height = kiv::gui::form::row_height(size);
    const unsigned pitch = row_height + theme.form_margin;
    height = pitch * 11;
    const auto& bg = theme.form_color;
    const auto& light = theme.light_color;
    const auto& tip = theme.action_color;
    const auto& tip_text = theme.action_text_color;
    const auto centre = kiv::gui::box::CENTER;

    calender_picker = std::make_unique<CalenderPickerWindowComponent>(this->mod, size);
    window_ids.push_back(calender_picker->get_id());
    account_item_picker = std::make_unique<AccountItemPickerWindowComponent>(this->mod);
    window_ids.push_back(account_item_picker->get_id());
    const auto date_picker = calender_picker->date_pikcer();
    const auto item_picker = account_item_picker->account_item_picker();

    auto item_row = [&](std::string title, ChildGenerator item) {
        return FormItemComponent(this->mod, width, row_height, bg.r, bg.g, bg.b, bg.a, centre,
                                 std::move(title), size, light.r, light.g, light.b,
                                 std::move(item));
    };
    auto text_row = [&](std::string title) {
        return FormTextComponent(this->mod, width, row_height, bg.r, bg.g, bg.b, bg.a, centre,
                                 std::move(title), size, light.r, light.g, light.b, 255, 255, 255,
                                 255, 0, 0, 0);
    };
    auto name_box = [&] {
        return BoxTextComponent(this->mod, width, field_height, 200, 200, 200, 255, centre, false,
                                "", size, 0, 0, 0);
    };
    auto code_input = [&](BoxTextComponent& name) {
        return AccountItemInputComponent(this->mod, width, field_height, 255, 255, 255, 255, centre,
                                         "", name.get_text(), size, 0, 0, 0, item_picker);
    };
    auto checkbox_row = [&](std::string title, bool initial) {
        return FormCheckboxComponent(this->mod, row_height, row_height, bg.r, bg.g, bg.b, bg.a,
                                     kiv::gui::box::MIDDLE_LEFT, std::move(title), size, light.r,
                                     light.g, light.b, initial, light.r, light.g, light.b,
                                     [](bool) {});
    };

    CalenderInputComponent calender_input_date(
        this->mod, width, field_height, 255, 255, 255, 255, centre,
        kiv::chrono::today_in_fiscal_year(this->mod.store->year.load()), size, 0, 0, 0,
        date_picker);
    FormItemComponent form_item_date = item_row("日付", ChildGenerator(calender_input_date));
    BoxTextComponent box_text_debit_name = name_box();
    FormItemComponent form_item_debit_name =
        item_row("借方勘定科目名", ChildGenerator(box_text_debit_name));
    AccountItemInputComponent account_item_input_debit_code = code_input(box_text_debit_name);
    FormItemComponent form_item_debit_code =
        item_row("借方勘定科目番号", ChildGenerator(account_item_input_debit_code));
    FormTextComponent form_text_debit_money = text_row("借方金額");
    BoxTextComponent box_text_credit_name = name_box();
    FormItemComponent form_item_credit_name =
        item_row("貸方勘定科目名", ChildGenerator(box_text_credit_name));
    AccountItemInputComponent account_item_input_credit_code = code_input(box_text_credit_name);
    FormItemComponent form_item_credit_code =
        item_row("貸方勘定科目番号", ChildGenerator(account_item_input_credit_code));
    FormTextCopyComponent form_text_copy_credit_money(
        this->mod, width, row_height, bg.r, bg.g, bg.b, bg.a, centre, "貸方金額", size, light.r,
        light.g, light.b, 255, 255, 255, 255, 0, 0, 0, form_text_debit_money.get_text());
    const auto& icon_tint = theme.operation_header_color;
    form_text_copy_credit_money.set_color(icon_tint.r, icon_tint.g, icon_tint.b);
    FormTextComponent form_text_description = text_row("摘要");
    FormCheckboxComponent form_checkbox_valid = checkbox_row("有効", true);
    FormCheckboxComponent form_checkbox_always_on = checkbox_row("常時読込", false);

    ImageComponent image_store(this->mod, "store.png");
    HoverItemComponent hover_item_store(this->mod, "保存", theme.action_text_size, tip.r, tip.g,
                                        tip.b, tip.a, tip_text.r, tip_text.g, tip_text.b,
                                        kiv::gui::hover::RIGHT, ChildGenerator(image_store));
    BoxItemComponent inner_box_item_store(this->mod, row_height, row_height, bg.r, bg.g, bg.b, bg.a,
                                          centre, ChildGenerator(hover_item_store));
    BoxItemComponent outer_box_item_store(this->mod, width, row_height, bg.r, bg.g, bg.b, bg.a,
                                          centre, ChildGenerator(inner_box_item_store));

    submit = std::make_unique<Submit>(
        this->mod, calender_input_date.get_text(), account_item_input_debit_code.get_text(),
        form_text_debit_money.get_text(), account_item_input_credit_code.get_text(),
        form_text_copy_credit_money.get_text(), form_text_description.get_text(),
        form_checkbox_valid.get_state(), form_checkbox_always_on.get_state());
    dialog = std::make_unique<DialogConfirmWindowComponent>(this->mod);
    Submit action = *submit;
    auto on_click = dialog->confirm()([action]() mutable { action(); }, "追加しますか？");
    ClickItemComponent click_item_store(this->mod, std::move(on_click),
                                        ChildGenerator(outer_box_item_store));

    std::list<ChildGenerator> tr{ChildGenerator(form_item_date),
                                 ChildGenerator(form_item_debit_name),
                                 ChildGenerator(form_item_debit_code),
                                 ChildGenerator(form_text_debit_money),
                                 ChildGenerator(form_item_credit_name),
                                 ChildGenerator(form_item_credit_code),
                                 ChildGenerator(form_text_copy_credit_money),
                                 ChildGenerator(form_text_description),
                                 ChildGenerator(form_checkbox_valid),
                                 ChildGenerator(form_checkbox_always_on),
                                 ChildGenerator(click_item_store)};
    form_box = std::make_unique<BoxComponent>(this->mod, width, height, bg.r, bg.g, bg.b, bg.a,
                                              kiv::gui::box::TOP_CENTER);
    list = std::make_unique<ListVerticalComponent>(this->mod, pitch, width, std::move(tr));
    const int body_height = static_cast<int>(theme.operation_h - theme.operation_header_h);
    const int scroll_min_y = std::min(0, body_height - static_cast<int>(height));
    scroll_box = std::make_unique<ScrollBoxComponent>(
        this->mod, width, body_height, kiv::gui::box::TOP_CENTER, width, height, false, true, 20, 0,
        0, scroll_min_y, 0, bg.r, bg.g, bg.b, bg.a);
    capture = std::make_unique<CaptureComponent>(this->mod);
}

JournalFormComponent::JournalFormComponent(const JournalFormComponent& other) = default;

JournalFormComponent& JournalFormComponent::operator=(const JournalFormComponent& other) = default;

JournalFormComponent::~JournalFormComponent() = default;

void JournalFormComponent::configure() {
    append_child(calender_picker.get());
    append_child(account_item_picker.get());
    append_child(dialog.get());
    if (*mode == kiv::gui::journal::FORM) {
        if (submit->reset()) {
            scroll_box->reset_scroll();
            form_box->recapture();
        }
        append_child(scroll_box.get());
        scroll_box->append(capture.get());
        capture->append_child(form_box.get());
        form_box->append_child(list.get());
        return;
    }
    for (const auto& id : window_ids) {
        kiv::assert::check_contains(mod.store->windows, id, "");
        mod.store->windows.at(id) = false;
    }
}
