/*
 * Builds and drives the journal entry form. The constructor creates the two picker windows and
 * lets JournalEntryRows build the input rows over the pickers' opener functions. It keeps a Submit
 * functor that points at those rows' views and flags. The save button runs a copy of that functor
 * behind the confirmation dialog, and Submit checks the inputs with write_entry before posting the
 * record. configure attaches the pickers and dialog in every frame, builds the scroll tree only in
 * FORM mode, and there asks reset() whether a save went through, so it can empty the inputs and
 * scroll back to the top.
 */
#include "gui/components/organisms/journal/journal_form_component.hpp"

#include <algorithm>

#include "assert/assert.hpp"
#include "format/quorvel/journal.hpp"
#include "format/quorvel/journal_entry.hpp"
#include "gui/components/molecules/form/form_save_button.hpp"
#include "gui/components/organisms/journal/journal_entry_rows.hpp"
#include "gui/components/organisms/picker/close_picker_windows.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_insert_format_callback.hpp"

namespace {

// Passed to save.ready and to the invalid-input alert as the name this form's messages carry.
const std::string TAG = "POST JOURNAL";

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
    // Nothing is posted while save.ready refuses for this form.
    if (!save.ready(mod, TAG)) return;
    // A blank record: the keys the form does not write go as 0 or empty.
    kiv::format::Journal record;
    // write_entry fills record.value from the typed texts and the two flags, with the sixth field
    // given as nullopt. When it returns false, the user gets the invalid-input alert under TAG
    // instead of a post.
    if (!kiv::format::journal::write_entry(
            record.value,
            {date->text, debit_code->text, debit_money->text, credit_code->text, credit_money->text,
             std::nullopt, description->text, *valid, *always_on}))
        return kiv::web::callback::pplx::AlertCallback{mod}.invalid_input(TAG);
    save.post(mod, "/journals/json", kiv::format::json_of(record), std::move(on_success));
}

bool JournalFormComponent::Submit::reset() {
    // The date view is not cleared, so the next entry starts on the day just used.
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
    // Room for eleven rows, each a row height plus margin; for example, rows 30 high with a margin
    // of 10 give 11 * 40 = 440.
    height = pitch * 11;
    const auto& bg = theme.form_color;

    calender_picker =
        std::make_unique<CalenderPickerWindowComponent>(this->mod, theme.form_text_size);
    window_ids.push_back(calender_picker->get_id());
    account_item_picker = std::make_unique<AccountItemPickerWindowComponent>(this->mod);
    window_ids.push_back(account_item_picker->get_id());
    // entry.date and the other members are the views and flags that Submit will point at; the
    // label 常時読込 names the always-on box.
    JournalEntryRows entry(this->mod, calender_picker->date_pikcer(),
                           account_item_picker->account_item_picker(), "常時読込");

    submit = std::make_unique<Submit>(this->mod, entry.date, entry.debit_code, entry.debit_money,
                                      entry.credit_code, entry.credit_money, entry.description,
                                      entry.valid, entry.always_on);
    dialog = std::make_unique<DialogConfirmWindowComponent>(this->mod);
    // The dialog's callback holds its own copy of the functor, and that copy points at the same
    // views and flags as `submit`.
    Submit action = *submit;
    // confirm() wraps the action so that the button first asks 追加しますか？ and runs the save only
    // after confirmation.
    auto on_click = dialog->confirm()([action]() mutable { action(); }, "追加しますか？");
    entry.rows.emplace_back(form_save_button(this->mod, width, row_height, std::move(on_click)));

    form_box = std::make_unique<BoxComponent>(this->mod, width, height, bg.r, bg.g, bg.b, bg.a,
                                              kiv::gui::box::TOP_CENTER);
    list = std::make_unique<ListVerticalComponent>(this->mod, pitch, width, std::move(entry.rows));
    const int body_height = static_cast<int>(theme.operation_h - theme.operation_header_h);
    // A form taller than the body area may scroll up by the difference. For example, a body 500
    // high and a height of 440 give 0 (no scrolling), while a height of 660 gives -160.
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
        // After a successful save, the scroll returns to the top and form_box is recaptured so the
        // cleared texts reach the capture.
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
    // In any other mode, the form's picker windows are closed by their ids so that none stays open
    // over another view.
    kiv::gui::picker::close_picker_windows(
        mod.store->windows, window_ids,
        "src/gui/components/organisms/journal/journal_form_component");
}
