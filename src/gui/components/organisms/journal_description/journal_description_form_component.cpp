/*
 * Builds the entry form for a new journal description and the action that saves it. The
 * constructor lays out five text rows and a save button, nested in a list, box, capture and scroll
 * box. Submit holds pointers to the rows' texts, validates them and posts the record through
 * FormSave. After a successful save it renews the description and journal lists. configure first
 * lets Submit clear the form once after each success, then re-appends the whole child tree.
 */
#include "gui/components/organisms/journal_description/journal_description_form_component.hpp"

#include "format/quorvel/journal_description.hpp"
#include "gui/components/molecules/form/form_save_button.hpp"
#include "gui/components/molecules/form/form_text_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_bounds.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "utils/color.hpp"
#include "utils/number.hpp"
#include "utils/pattern.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_insert_format_callback.hpp"

namespace {

constexpr const char* tag = "POST JOURNAL DESCRIPTION";
constexpr int wheel_step = 20;

// The default colour of a new description, set at build time and again by each reset.
std::string grey() {
    return kiv::utils::to_hex(80, 80, 80);
}

}  // namespace

JournalDescriptionFormComponent::Submit::Submit(kiv::gui::MOD mod,
                                                kiv::gui::Text<std::nullptr_t>* year,
                                                kiv::gui::Text<std::nullptr_t>* rank,
                                                kiv::gui::Text<std::nullptr_t>* name,
                                                kiv::gui::Text<std::nullptr_t>* classify,
                                                kiv::gui::Text<std::nullptr_t>* color)
    : mod(mod), year(year), rank(rank), name(name), classify(classify), color(color) {}

// The completion runs InsertFormatCallback for "journal_descriptions" and "journals", so both
// lists are renewed after a successful insert; mod is captured by value because done runs later,
// on the network thread.
void JournalDescriptionFormComponent::Submit::operator()() {
    (*this)([mod = mod] {
        kiv::web::callback::pplx::InsertFormatCallback{mod}("journal_descriptions");
        kiv::web::callback::pplx::InsertFormatCallback{mod}("journals");
    });
}

void JournalDescriptionFormComponent::Submit::operator()(std::function<void()> done) {
    // Nothing is checked or sent unless FormSave reports itself ready; the tag is passed along for
    // its messages.
    if (!save.ready(mod, tag)) return;
    kiv::web::callback::pplx::AlertCallback alert{mod};
    // Patterns come first: a bad year, a non-digit rank or a bad colour raises the invalid-input
    // alert and posts nothing.
    if (!kiv::utils::is_year(year->text) || !kiv::utils::is_number(rank->text) ||
        !kiv::utils::is_color(color->text))
        return alert.invalid_input(tag);
    const auto year_value = kiv::utils::to_uint32(year->text);
    // Within signed 32 bits: a rank stored above them would refuse every later update of it.
    const auto rank_value = kiv::utils::to_int32(rank->text);
    // An empty conversion is refused the same way; for example, rank "3000000000" matches the
    // digit pattern but fails to_int32.
    if (!year_value || !rank_value) return alert.invalid_input(tag);

    kiv::format::JournalDescription record;
    // This insert always sends prev_id as 0; the other fields come straight from the rows.
    record.json["prev_id"] = 0;
    record.json["year"] = Json::UInt(*year_value);
    record.json["rank"] = Json::UInt(*rank_value);
    record.json["name"] = name->text;
    record.json["classify"] = classify->text;
    record.json["color"] = color->text;
    // The serialised record and the completion both go to FormSave, which owns the posting and the
    // success state.
    save.post(mod, "/journal_descriptions/json", kiv::format::json_of(record), std::move(done));
}

bool JournalDescriptionFormComponent::Submit::reset() {
    // take_reset runs the lambda only if a save has succeeded since its last call and reports
    // whether it ran. The year is reloaded from the store, and the rank keeps what was typed.
    return save.take_reset([this] {
        year->text = std::to_string(mod.store->year.load());
        name->text.clear();
        classify->text.clear();
        color->text = grey();
    });
}

JournalDescriptionFormComponent::JournalDescriptionFormComponent(kiv::gui::MOD mod)
    : Component(mod, false) {
    const kiv::gui::ClassicTheme theme;
    const unsigned row_height = theme.form_height;
    const unsigned spacing = theme.form_margin;
    width = theme.form_input_w;
    // Six rows of height plus margin: five fields and the save button.
    height = (row_height + spacing) * 6;

    const auto& row = theme.form_color;
    const auto& title = theme.light_color;
    const auto& field = theme.light_color;
    const auto& field_text = theme.text_color;
    // Every row shares the theme's colours and sizes; only the caption, editability and initial
    // text differ.
    const auto make_row = [&](std::string caption, bool editable, std::string text) {
        FormTextComponent form_row(mod, width, row_height, row.r, row.g, row.b, row.a,
                                   kiv::gui::box::CENTER, std::move(caption), theme.form_text_size,
                                   title.r, title.g, title.b, field.r, field.g, field.b, field.a,
                                   field_text.r, field_text.g, field_text.b, editable);
        form_row.get_text()->text = std::move(text);
        return form_row;
    };
    // The year row is read-only and starts at the store's current fiscal year.
    FormTextComponent year_row = make_row("西暦", false, std::to_string(mod.store->year.load()));
    FormTextComponent rank_row = make_row("順位", true, "");
    FormTextComponent name_row = make_row("名目", true, "");
    FormTextComponent classify_row = make_row("分類", true, "");
    FormTextComponent color_row = make_row("背景色", true, grey());

    submit =
        kiv::make_value<Submit>(mod, year_row.get_text(), rank_row.get_text(), name_row.get_text(),
                                classify_row.get_text(), color_row.get_text());
    dialog = kiv::make_value<DialogConfirmWindowComponent>(mod);
    // The dialog runs a copy of Submit; copies share the save state, so the success that copy
    // records is what submit->reset() sees in configure.
    auto open_dialog = dialog->confirm()(std::function<void()>(Submit(*submit)), "保存しますか？");
    ClickItemComponent save = form_save_button(mod, width, row_height, std::move(open_dialog));

    list = kiv::make_value<ListVerticalComponent>(
        mod, row_height + spacing, width,
        std::list<ChildGenerator>{ChildGenerator(year_row), ChildGenerator(rank_row),
                                  ChildGenerator(name_row), ChildGenerator(classify_row),
                                  ChildGenerator(color_row), ChildGenerator(save)});
    box = kiv::make_value<BoxComponent>(mod, width, height, row.r, row.g, row.b, row.a,
                                        kiv::gui::box::TOP_CENTER);
    // The scroll box shows the operation window's height less its header, out of the form's full
    // height; its limit comes from scroll_minimum of those two.
    const unsigned visible = theme.operation_h - theme.operation_header_h;
    scroll_box = kiv::make_value<ScrollBoxComponent>(
        mod, width, visible, kiv::gui::box::TOP_CENTER, width, height, false, true, wheel_step, 0,
        0, kiv::gui::scroll::scroll_minimum(visible, height), 0, row.r, row.g, row.b, row.a);
    capture = kiv::make_value<CaptureComponent>(mod);
}

JournalDescriptionFormComponent::JournalDescriptionFormComponent(
    const JournalDescriptionFormComponent& other) = default;

JournalDescriptionFormComponent& JournalDescriptionFormComponent::operator=(
    const JournalDescriptionFormComponent& other) = default;

JournalDescriptionFormComponent::~JournalDescriptionFormComponent() = default;

void JournalDescriptionFormComponent::configure() {
    // After a reset, the scroll returns to its start and the box is recaptured before the children
    // are re-appended.
    if (submit->reset()) {
        scroll_box->reset_scroll();
        box->recapture();
    }
    // The children are re-appended on every configure, the dialog before the scroll box.
    append_child(dialog.get());
    append_child(scroll_box.get());
    scroll_box->append(capture.get());
    capture->append_child(box.get());
    box->append_child(list.get());
}
