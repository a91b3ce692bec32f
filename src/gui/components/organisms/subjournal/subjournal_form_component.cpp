#include "gui/components/organisms/subjournal/subjournal_form_component.hpp"

#include <optional>

#include "assert/assert.hpp"
#include "chrono/fiscal_day.hpp"
#include "format/quorvel/journal.hpp"
#include "format/quorvel/subjournal_entry.hpp"
#include "gui/components/atoms/box_item/box_item_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/image/image_component.hpp"
#include "gui/components/molecules/form/form_checkbox_component.hpp"
#include "gui/components/molecules/form/form_item_component.hpp"
#include "gui/components/molecules/form/form_text_component.hpp"
#include "gui/components/molecules/form/form_text_copy_component.hpp"
#include "gui/components/molecules/item/click_item_component.hpp"
#include "gui/components/molecules/item/hover_item_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_bounds.hpp"
#include "gui/components/organisms/account_item/account_item_input_component.hpp"
#include "gui/components/organisms/calender/calender_input_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_input_component.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "utils/date_number_text.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_insert_format_callback.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/post_format.hpp"
#include "web/request/request_task.hpp"

namespace {

constexpr const char* tag = "POST SUBJOURNAL";
constexpr const char* path = "/journals/json";
constexpr const char* here = "src/gui/components/organisms/subjournal/subjournal_form_component";
constexpr std::int64_t throttle_ms = 500;
constexpr unsigned rows = 12;
constexpr int wheel_step = 20;

}  // namespace

SubjournalFormComponent::Submit::Submit(kiv::gui::MOD mod, TextView date_text,
                                        TextView debit_name_text, TextView debit_code_text,
                                        TextView debit_money_text, TextView credit_name_text,
                                        TextView credit_code_text, TextView credit_money_text,
                                        unsigned* description_id, TextView classify_text,
                                        TextView description_text, bool* valid_state,
                                        bool* always_on_state)
    : mod(mod),
      date_text(date_text),
      debit_name_text(debit_name_text),
      debit_code_text(debit_code_text),
      debit_money_text(debit_money_text),
      credit_name_text(credit_name_text),
      credit_code_text(credit_code_text),
      credit_money_text(credit_money_text),
      description_id(description_id),
      classify_text(classify_text),
      description_text(description_text),
      valid_state(valid_state),
      always_on_state(always_on_state),
      reset(std::make_shared<bool>(false)),
      mutex(std::make_shared<std::mutex>()),
      timer(std::make_unique<Timer>()) {}

SubjournalFormComponent::Submit::Submit(const Submit& other)
    : mod(other.mod),
      date_text(other.date_text),
      debit_name_text(other.debit_name_text),
      debit_code_text(other.debit_code_text),
      debit_money_text(other.debit_money_text),
      credit_name_text(other.credit_name_text),
      credit_code_text(other.credit_code_text),
      credit_money_text(other.credit_money_text),
      description_id(other.description_id),
      classify_text(other.classify_text),
      description_text(other.description_text),
      valid_state(other.valid_state),
      always_on_state(other.always_on_state),
      reset(other.reset),
      mutex(other.mutex),
      timer(std::make_unique<Timer>(*other.timer)) {}

SubjournalFormComponent::Submit& SubjournalFormComponent::Submit::operator=(const Submit& other) {
    if (this == &other) return *this;
    Submit copy(other);
    mod = copy.mod;
    date_text = copy.date_text;
    debit_name_text = copy.debit_name_text;
    debit_code_text = copy.debit_code_text;
    debit_money_text = copy.debit_money_text;
    credit_name_text = copy.credit_name_text;
    credit_code_text = copy.credit_code_text;
    credit_money_text = copy.credit_money_text;
    description_id = copy.description_id;
    classify_text = copy.classify_text;
    description_text = copy.description_text;
    valid_state = copy.valid_state;
    always_on_state = copy.always_on_state;
    reset = copy.reset;
    mutex = copy.mutex;
    timer = std::move(copy.timer);
    return *this;
}

void SubjournalFormComponent::Submit::operator()() {
    (*this)([mod = mod] { kiv::web::callback::pplx::InsertFormatCallback{mod}("journals"); });
}

void SubjournalFormComponent::Submit::operator()(std::function<void()> callback) {
    kiv::web::callback::pplx::AlertCallback alert{mod};
    if (timer->elapsed() < throttle_ms) return alert.too_many_request(tag);
    if (mod.io_loop->io_busy()) return alert.io_busy(tag);

    kiv::format::subjournal::EntryTexts texts;
    texts.date = date_text->text;
    texts.debit_account_code = debit_code_text->text;
    texts.debit_money = debit_money_text->text;
    texts.credit_account_code = credit_code_text->text;
    texts.credit_money = credit_money_text->text;
    texts.journal_description_id = *description_id;
    texts.journal_description = description_text->text;
    texts.valid = *valid_state;
    texts.always_on = *always_on_state;
    kiv::format::Journal subjournal;
    if (!kiv::format::subjournal::write_entry(subjournal.value, texts))
        return alert.invalid_input(tag);

    timer->suspend();
    auto body = [mod = mod, subjournal, mutex = mutex, reset = reset,
                 callback = std::move(callback)]() -> drogon::Task<void> {
        co_await kiv::web::request::post_format<kiv::format::Journal>(
            mod.io_loop->client, mod.io_loop->request, path, subjournal);
        if (callback) callback();
        // the form is cleared only once the service took the entry; a failure keeps it
        std::lock_guard lock(*mutex);
        *reset = true;
    };
    mod.io_loop->post(kiv::web::request_task(mod, std::optional<Timer>(*timer), std::move(body)));
}

void SubjournalFormComponent::Submit::set_reset() {
    std::lock_guard lock(*mutex);
    *reset = true;
}

bool SubjournalFormComponent::Submit::reset_if_flagged() {
    std::lock_guard lock(*mutex);
    if (!*reset) return false;
    *reset = false;
    debit_name_text->text.clear();
    debit_code_text->text.clear();
    debit_money_text->text.clear();
    credit_name_text->text.clear();
    credit_code_text->text.clear();
    credit_money_text->text.clear();
    *description_id = 0;
    classify_text->text.clear();
    description_text->text.clear();
    *valid_state = true;
    *always_on_state = false;
    return true;
}

SubjournalFormComponent::SubjournalFormComponent(kiv::gui::MOD mod,
                                                 kiv::gui::subjournal::OPERATION* mode,
                                                 std::string* description_name)
    : Component(mod, false),
      mode(mode),
      description_name(description_name),
      description(*description_name) {
    const kiv::gui::ClassicTheme theme;
    const auto& colour = theme.form_color;
    width = theme.form_input_w;                               // 341
    height = (theme.form_height + theme.form_margin) * rows;  // 816
    box = kiv::make_value<BoxComponent>(mod, width, height, colour.r, colour.g, colour.b, colour.a,
                                        kiv::gui::box::TOP_CENTER);
    const unsigned visible = theme.operation_h - theme.operation_header_h;  // 344
    scroll_box = kiv::make_value<ScrollBoxComponent>(
        mod, width, visible, kiv::gui::box::TOP_CENTER, width, height, false, true, wheel_step, 0,
        0, kiv::gui::scroll::scroll_minimum(visible, height), 0, colour.r, colour.g, colour.b,
        colour.a);
    calender_picker_window =
        kiv::make_value<CalenderPickerWindowComponent>(mod, theme.font_sizes[2]);
    picker_window_ids.push_back(calender_picker_window->get_id());
    account_item_picker_window = kiv::make_value<AccountItemPickerWindowComponent>(mod);
    picker_window_ids.push_back(account_item_picker_window->get_id());
    classify_picker_window =
        kiv::make_value<JournalDescriptionClassifyPickerWindowComponent>(mod, description_name);
    picker_window_ids.push_back(classify_picker_window->get_id());
    create_form();
}

SubjournalFormComponent::SubjournalFormComponent(const SubjournalFormComponent& other) = default;

SubjournalFormComponent& SubjournalFormComponent::operator=(const SubjournalFormComponent& other) =
    default;

SubjournalFormComponent::~SubjournalFormComponent() = default;

void SubjournalFormComponent::create_form() {
    list.reset();
    const kiv::gui::ClassicTheme theme;
    const unsigned row_height = theme.form_height;  // 58
    const unsigned field_height = row_height / 2;   // 29
    const unsigned size = theme.font_sizes[2];      // 22
    const auto& row = theme.form_color;
    const auto& title = theme.light_color;
    const auto& field = theme.light_color;
    const auto& read_only = theme.action_color;
    const auto& text = theme.text_color;
    const auto center = kiv::gui::box::CENTER;

    const auto item_row = [&](std::string caption, ChildGenerator item) {
        return FormItemComponent(mod, width, row_height, row.r, row.g, row.b, row.a, center,
                                 std::move(caption), size, title.r, title.g, title.b,
                                 std::move(item));
    };
    const auto text_row = [&](std::string caption) {
        return FormTextComponent(mod, width, row_height, row.r, row.g, row.b, row.a, center,
                                 std::move(caption), size, title.r, title.g, title.b, field.r,
                                 field.g, field.b, field.a, text.r, text.g, text.b, true);
    };
    const auto name_box = [&] {
        return BoxTextComponent(mod, width, field_height, read_only.r, read_only.g, read_only.b,
                                read_only.a, center, false, "", size, text.r, text.g, text.b);
    };
    const auto account_input = [&](BoxTextComponent& name) {
        return AccountItemInputComponent(mod, width, field_height, field.r, field.g, field.b,
                                         field.a, center, "", name.get_text(), size, text.r, text.g,
                                         text.b, account_item_picker_window->account_item_picker());
    };
    const auto check_row = [&](std::string caption, bool initial) {
        return FormCheckboxComponent(mod, row_height, row_height, row.r, row.g, row.b, row.a,
                                     kiv::gui::box::MIDDLE_LEFT, std::move(caption), size, title.r,
                                     title.g, title.b, initial, 255, 255, 255, [](bool) {});
    };

    CalenderInputComponent calender_input_date(
        mod, width, field_height, field.r, field.g, field.b, field.a, center,
        kiv::chrono::today_in_fiscal_year(mod.store->year.load()), size, text.r, text.g, text.b,
        calender_picker_window->date_pikcer());
    FormItemComponent form_item_date = item_row("日付", ChildGenerator(calender_input_date));
    BoxTextComponent box_text_debit_name = name_box();
    FormItemComponent form_item_debit_name =
        item_row("借方勘定科目名", ChildGenerator(box_text_debit_name));
    AccountItemInputComponent account_item_input_debit_code = account_input(box_text_debit_name);
    FormItemComponent form_item_debit_code =
        item_row("借方勘定科目番号", ChildGenerator(account_item_input_debit_code));
    FormTextComponent form_text_debit_money = text_row("借方金額");
    BoxTextComponent box_text_credit_name = name_box();
    FormItemComponent form_item_credit_name =
        item_row("貸方勘定科目名", ChildGenerator(box_text_credit_name));
    AccountItemInputComponent account_item_input_credit_code = account_input(box_text_credit_name);
    FormItemComponent form_item_credit_code =
        item_row("貸方勘定科目番号", ChildGenerator(account_item_input_credit_code));
    FormTextCopyComponent form_text_copy_credit_money(
        mod, width, row_height, row.r, row.g, row.b, row.a, center, "貸方金額", size, title.r,
        title.g, title.b, field.r, field.g, field.b, field.a, text.r, text.g, text.b,
        form_text_debit_money.get_text());
    const auto& tint = theme.operation_header_color;
    form_text_copy_credit_money.set_color(tint.r, tint.g, tint.b);
    JournalDescriptionClassifyInputComponent classify_input(
        mod, width, field_height, field.r, field.g, field.b, field.a, center, 0, "", size, text.r,
        text.g, text.b, classify_picker_window->classify_picker());
    FormItemComponent form_item_classify_input =
        item_row("摘要分類", ChildGenerator(classify_input));
    FormTextComponent form_text_description = text_row("摘要");
    FormCheckboxComponent form_checkbox_valid = check_row("有効", true);
    FormCheckboxComponent form_checkbox_always_on = check_row("常時取得", false);

    submit = kiv::make_value<Submit>(
        mod, calender_input_date.get_text(), box_text_debit_name.get_text(),
        account_item_input_debit_code.get_text(), form_text_debit_money.get_text(),
        box_text_credit_name.get_text(), account_item_input_credit_code.get_text(),
        form_text_copy_credit_money.get_text(), classify_input.get_id(), classify_input.get_text(),
        form_text_description.get_text(), form_checkbox_valid.get_state(),
        form_checkbox_always_on.get_state());
    dialog = kiv::make_value<DialogConfirmWindowComponent>(mod);

    const auto& tip = theme.action_color;
    const auto& tip_text = theme.action_text_color;
    ImageComponent image_store(mod, "store.png");
    HoverItemComponent hover_item_store(mod, "保存", theme.font_sizes[1], tip.r, tip.g, tip.b,
                                        tip.a, tip_text.r, tip_text.g, tip_text.b,
                                        kiv::gui::hover::RIGHT, ChildGenerator(image_store));
    BoxItemComponent inner_box_item_store(mod, row_height, row_height, row.r, row.g, row.b, row.a,
                                          center, ChildGenerator(hover_item_store));
    BoxItemComponent outer_box_item_store(mod, width, row_height, row.r, row.g, row.b, row.a,
                                          center, ChildGenerator(inner_box_item_store));
    ClickItemComponent click_item_store(
        mod, dialog->confirm()(std::function<void()>(Submit(*submit)), "追加しますか？"),
        ChildGenerator(outer_box_item_store));

    list = kiv::make_value<ListVerticalComponent>(
        mod, row_height + theme.form_margin, width,
        std::list<ChildGenerator>{
            ChildGenerator(form_item_date), ChildGenerator(form_item_debit_name),
            ChildGenerator(form_item_debit_code), ChildGenerator(form_text_debit_money),
            ChildGenerator(form_item_credit_name), ChildGenerator(form_item_credit_code),
            ChildGenerator(form_text_copy_credit_money), ChildGenerator(form_item_classify_input),
            ChildGenerator(form_text_description), ChildGenerator(form_checkbox_valid),
            ChildGenerator(form_checkbox_always_on), ChildGenerator(click_item_store)});
    capture = kiv::make_value<CaptureComponent>(mod);
}

void SubjournalFormComponent::configure() {
    append_child(calender_picker_window.get());
    append_child(account_item_picker_window.get());
    append_child(classify_picker_window.get());
    append_child(dialog.get());
    if (*mode == kiv::gui::subjournal::FORM) {
        if (description != *description_name) {
            description = *description_name;
            submit->set_reset();
        }
        if (submit->reset_if_flagged()) {
            scroll_box->reset_scroll();
            box->recapture();
        }
        append_child(scroll_box.get());
        scroll_box->append(capture.get());
        capture->append_child(box.get());
        box->append_child(list.get());
        return;
    }
    for (const std::string& id : picker_window_ids) {
        kiv::assert::check_contains(mod.store->windows, id, here, __LINE__, "");
        mod.store->windows.at(id) = false;
    }
}
