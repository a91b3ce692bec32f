/*
 * Keeps the new-entry form of the subsidiary book and its save action. Submit reads the fields
 * through pointers into the rows, writes them into a Journal and posts its JSON to
 * "/journals/json" through a FormSave. A 200 answer raises the save's reset flag, and configure
 * clears the fields on the GUI thread. The constructor sizes the column from the theme, makes the
 * three picker windows and records their ids, and only then builds the rows, which take their
 * pickers from those windows. Each configure attaches the pickers and the dialog; in FORM mode it
 * also nests scroll box, capture, box and list, and in any other mode it closes the pickers.
 */
#include "gui/components/organisms/subjournal/subjournal_form_component.hpp"

#include "assert/assert.hpp"
#include "format/quorvel/journal.hpp"
#include "format/quorvel/journal_entry.hpp"
#include "gui/components/molecules/form/form_layout.hpp"
#include "gui/components/molecules/form/form_save_button.hpp"
#include "gui/components/molecules/scroll_box/scroll_bounds.hpp"
#include "gui/components/organisms/journal/journal_entry_rows.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_input_component.hpp"
#include "gui/components/organisms/picker/close_picker_windows.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_insert_format_callback.hpp"

namespace {

// Tag for every refusal message and for the save's readiness check.
constexpr const char* tag = "POST SUBJOURNAL";
// Path the new entry's JSON is posted to.
constexpr const char* path = "/journals/json";
// Passed to the picker-closing helper as the caller's name.
constexpr const char* here = "src/gui/components/organisms/subjournal/subjournal_form_component";
// Eleven entry rows plus the store button, each form_height plus form_margin tall.
constexpr unsigned rows = 12;
// Wheel step handed to the scroll box.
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
      always_on_state(always_on_state) {}

// Captures `mod` by value rather than `this`, since the callback runs later on the network thread.
void SubjournalFormComponent::Submit::operator()() {
    (*this)([mod = mod] { kiv::web::callback::pplx::InsertFormatCallback{mod}("journals"); });
}

void SubjournalFormComponent::Submit::operator()(std::function<void()> callback) {
    // A save that is not ready returns before any field is read.
    if (!save.ready(mod, tag)) return;
    // Account names and the classification text are not copied: the entry carries account codes
    // and the classification by id.
    kiv::format::journal::EntryTexts texts;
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
    // A refused entry posts nothing and keeps what was typed.
    if (!kiv::format::journal::write_entry(subjournal.value, texts))
        return kiv::web::callback::pplx::AlertCallback{mod}.invalid_input(tag);
    // The reset flag raised after a 200 answer is taken by reset_if_flagged on the next configure.
    save.post(mod, path, kiv::format::json_of(subjournal), std::move(callback));
}

// Only raises the flag; the fields change later, in reset_if_flagged on the GUI thread.
void SubjournalFormComponent::Submit::set_reset() {
    save.request_reset();
}

// take_reset runs the clearing lambda only when the flag is up, and returns whether it ran.
bool SubjournalFormComponent::Submit::reset_if_flagged() {
    return save.take_reset([this] {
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
    });
}

// `description` starts as the current name, so the first configure sees no change and does not
// clear.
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
    // The scroll box shows `visible` of the box's full `height`.
    const unsigned visible = theme.operation_h - theme.operation_header_h;  // 344
    scroll_box = kiv::make_value<ScrollBoxComponent>(
        mod, width, visible, kiv::gui::box::TOP_CENTER, width, height, false, true, wheel_step, 0,
        0, kiv::gui::scroll::scroll_minimum(visible, height), 0, colour.r, colour.g, colour.b,
        colour.a);
    // Each picker window's id is kept so configure can close the windows while another mode is
    // shown.
    calender_picker_window =
        kiv::make_value<CalenderPickerWindowComponent>(mod, theme.font_sizes[2]);
    picker_window_ids.push_back(calender_picker_window->get_id());
    account_item_picker_window = kiv::make_value<AccountItemPickerWindowComponent>(mod);
    picker_window_ids.push_back(account_item_picker_window->get_id());
    // Takes the page's name pointer, so it follows whichever description is chosen later.
    classify_picker_window =
        kiv::make_value<JournalDescriptionClassifyPickerWindowComponent>(mod, description_name);
    picker_window_ids.push_back(classify_picker_window->get_id());
    // Runs last because the rows take their pickers from the windows made above.
    create_form();
}

SubjournalFormComponent::SubjournalFormComponent(const SubjournalFormComponent& other) = default;

SubjournalFormComponent& SubjournalFormComponent::operator=(const SubjournalFormComponent& other) =
    default;

SubjournalFormComponent::~SubjournalFormComponent() = default;

void SubjournalFormComponent::create_form() {
    list.reset();
    const kiv::gui::ClassicTheme theme;
    const unsigned row_height = theme.form_height;
    const auto& field = theme.light_color;
    const auto& text = theme.text_color;

    // Built here so Submit can read the classification through the id and text pointers it
    // returns.
    JournalDescriptionClassifyInputComponent classify_input(
        mod, width, kiv::gui::form::row_height(theme.form_text_size), field.r, field.g, field.b,
        field.a, kiv::gui::box::CENTER, 0, "", theme.form_text_size, text.r, text.g, text.b,
        classify_picker_window->classify_picker());
    JournalEntryRows entry(mod, calender_picker_window->date_pikcer(),
                           account_item_picker_window->account_item_picker(), "常時取得",
                           JournalEntryRows::OwnRow{"摘要分類", ChildGenerator(classify_input)});

    submit = kiv::make_value<Submit>(
        mod, entry.date, entry.debit_name, entry.debit_code, entry.debit_money, entry.credit_name,
        entry.credit_code, entry.credit_money, classify_input.get_id(), classify_input.get_text(),
        entry.description, entry.valid, entry.always_on);
    dialog = kiv::make_value<DialogConfirmWindowComponent>(mod);
    // The dialog holds a copy of Submit. Because copies share the save state, a reset raised by
    // the copy's post is seen by `submit` in configure.
    entry.rows.emplace_back(form_save_button(
        mod, width, row_height,
        dialog->confirm()(std::function<void()>(Submit(*submit)), "追加しますか？")));
    // Row pitch is row_height plus form_margin, the same pitch the box height was computed from.
    list = kiv::make_value<ListVerticalComponent>(mod, row_height + theme.form_margin, width,
                                                  std::move(entry.rows));
    capture = kiv::make_value<CaptureComponent>(mod);
}

// The pickers and the dialog are attached in every mode; only the rows depend on `mode`.
void SubjournalFormComponent::configure() {
    append_child(calender_picker_window.get());
    append_child(account_item_picker_window.get());
    append_child(classify_picker_window.get());
    append_child(dialog.get());
    // A changed chosen name only raises the flag, so the clearing below serves both a new
    // description and a saved entry.
    if (*mode == kiv::gui::subjournal::FORM) {
        if (description != *description_name) {
            description = *description_name;
            submit->set_reset();
        }
        // After clearing, the scroll goes back to the top and the box recaptures.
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
    // Reached only when the form is not shown.
    kiv::gui::picker::close_picker_windows(mod.store->windows, picker_window_ids, here);
}
