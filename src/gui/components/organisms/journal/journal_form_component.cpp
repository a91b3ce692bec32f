#include "gui/components/organisms/journal/journal_form_component.hpp"

#include <algorithm>

#include "assert/assert.hpp"
#include "format/quorvel/journal.hpp"
#include "gui/components/molecules/form/form_save_button.hpp"
#include "gui/components/organisms/journal/journal_entry_rows.hpp"
#include "gui/components/organisms/picker/close_picker_windows.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "utils/date_number_text.hpp"
#include "utils/pattern.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_insert_format_callback.hpp"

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
      always_on(always_on) {}

void JournalFormComponent::Submit::operator()() {
    (*this)([mod = mod] { kiv::web::callback::pplx::InsertFormatCallback{mod}("journals"); });
}

void JournalFormComponent::Submit::operator()(std::function<void()> on_success) {
    if (!save.ready(mod, TAG)) return;
    kiv::web::callback::pplx::AlertCallback alert{mod};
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
    save.post(mod, "/journals/json", kiv::format::json_of(record), std::move(on_success));
}

bool JournalFormComponent::Submit::reset() {
    return save.take_reset([this] {
        debit_code->text.clear();
        debit_money->text.clear();
        credit_code->text.clear();
        credit_money->text.clear();
        description->text.clear();
        *valid = true;
        *always_on = false;
    });
}

JournalFormComponent::JournalFormComponent(kiv::gui::MOD mod, kiv::gui::journal::OPERATION* mode)
    : Component(mod, false), mode(mode) {
    const kiv::gui::ClassicTheme theme;
    width = theme.form_input_w;
    const unsigned row_height = theme.form_height;
    const unsigned pitch = row_height + theme.form_margin;
    height = pitch * 11;
    const auto& bg = theme.form_color;

    calender_picker =
        std::make_unique<CalenderPickerWindowComponent>(this->mod, theme.form_text_size);
    window_ids.push_back(calender_picker->get_id());
    account_item_picker = std::make_unique<AccountItemPickerWindowComponent>(this->mod);
    window_ids.push_back(account_item_picker->get_id());
    JournalEntryRows entry(this->mod, calender_picker->date_pikcer(),
                           account_item_picker->account_item_picker(), "常時読込");

    submit = std::make_unique<Submit>(this->mod, entry.date, entry.debit_code, entry.debit_money,
                                      entry.credit_code, entry.credit_money, entry.description,
                                      entry.valid, entry.always_on);
    dialog = std::make_unique<DialogConfirmWindowComponent>(this->mod);
    Submit action = *submit;
    auto on_click = dialog->confirm()([action]() mutable { action(); }, "追加しますか？");
    entry.rows.emplace_back(form_save_button(this->mod, width, row_height, std::move(on_click)));

    form_box = std::make_unique<BoxComponent>(this->mod, width, height, bg.r, bg.g, bg.b, bg.a,
                                              kiv::gui::box::TOP_CENTER);
    list = std::make_unique<ListVerticalComponent>(this->mod, pitch, width, std::move(entry.rows));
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
    kiv::gui::picker::close_picker_windows(
        mod.store->windows, window_ids,
        "src/gui/components/organisms/journal/journal_form_component");
}
