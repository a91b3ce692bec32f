/*
 * Builds and drives the account-item entry form. The constructor makes the five input rows and the
 * save button, and routes the button through a confirmation dialog to a copy of the Submit
 * functor. It places the rows in a captured vertical list inside a scroll box. Submit validates
 * the texts, builds the JSON record and posts it through FormSave. On each configure the form asks
 * Submit whether a save has finished and, if so, resets the scroll and recaptures before attaching
 * the children.
 */
#include "gui/components/organisms/account_item/account_item_form_component.hpp"

#include <list>

#include "format/financial_category.hpp"
#include "format/quorvel/account_item.hpp"
#include "gui/components/molecules/form/form_save_button.hpp"
#include "gui/components/molecules/form/form_selectbox_component.hpp"
#include "gui/components/molecules/form/form_text_component.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "utils/color.hpp"
#include "utils/number.hpp"
#include "utils/pattern.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_insert_format_callback.hpp"

namespace {

const std::string TAG = "POST ACCOUNT ITEM";

std::string fiscal_year_text(const kiv::gui::MOD& mod) {
    // The year is read from the store at the moment of the call, so a reset after a save shows the
    // store's current year.
    return std::to_string(mod.store->year.load());
}

}  // namespace

std::string AccountItemFormComponent::default_color() {
    const kiv::gui::ClassicTheme theme;
    const auto& colour = theme.operation_header_color;
    return kiv::utils::to_hex(colour.r, colour.g, colour.b);
}

AccountItemFormComponent::Submit::Submit(kiv::gui::MOD mod, kiv::gui::Text<std::nullptr_t>* year,
                                         kiv::gui::Text<std::nullptr_t>* code,
                                         kiv::gui::Text<std::nullptr_t>* name, Selection* category,
                                         kiv::gui::Text<std::nullptr_t>* color)
    : mod(mod), year(year), code(code), name(name), category(category), color(color) {}

void AccountItemFormComponent::Submit::operator()() {
    (*this)([mod = mod] { kiv::web::callback::pplx::InsertFormatCallback{mod}("account_items"); });
}

void AccountItemFormComponent::Submit::operator()(std::function<void()> done) {
    // When FormSave refuses to start a request, nothing is checked or sent.
    if (!save.ready(mod, TAG)) return;
    kiv::web::callback::pplx::AlertCallback alert{mod};
    // The format checks come first, so the numeric reads below only ever see strings that passed
    // them; the name is not checked and may be empty.
    if (!kiv::utils::is_year(year->text) || !kiv::utils::is_number(code->text) ||
        !kiv::utils::is_color(color->text))
        return alert.invalid_input(TAG);
    const auto year_value = kiv::utils::to_uint32(year->text);
    // A code is typed within the signed 32 bits a journal entry names it by: one stored above
    // them could never be booked against.
    const auto code_value = kiv::utils::to_int32(code->text);
    // No category chosen: the service would store a record that fails the record check, and
    // that would refuse every later list of the year.
    const auto names = kiv::format::financial_category_names();
    // The numeric reads come back empty when the digits do not fit their type; e.g. code
    // "3000000000" passes is_number but fails to_int32. A category key not among
    // financial_category_names() is also refused.
    if (!year_value || !code_value || !names.contains(category->first))
        return alert.invalid_input(TAG);

    kiv::format::AccountItem record;
    record.json["year"] = Json::UInt(*year_value);
    record.json["code"] = Json::UInt(*code_value);
    record.json["name"] = name->text;
    record.json["category"] = Json::UInt(category->first);
    record.json["color"] = color->text;
    save.post(mod, "/account_items/json", kiv::format::json_of(record), std::move(done));
}

bool AccountItemFormComponent::Submit::check_reset() {
    // take_reset runs the lambda only once a save has succeeded since the last take; it writes
    // through the shared views, so every copy of the form sees the reset.
    return save.take_reset([this] {
        year->text = fiscal_year_text(mod);
        code->text.clear();
        name->text.clear();
        *category = unchosen_category();
        color->text = default_color();
    });
}

AccountItemFormComponent::AccountItemFormComponent(kiv::gui::MOD mod) : Component(mod, false) {
    const kiv::gui::ClassicTheme theme;
    const unsigned size = theme.form_text_size;
    width = theme.form_input_w;
    const unsigned row_height = theme.form_height;
    const unsigned pitch = row_height + theme.form_margin;
    // Six rows, each a row height plus a margin; e.g. a 40-pixel row with a 10-pixel margin gives
    // a pitch of 50 and a height of 300.
    height = pitch * 6;
    const auto& bg = theme.form_color;
    const auto& light = theme.light_color;
    const auto& tip = theme.action_color;

    auto text_row = [&](std::string title, bool editable) {
        return FormTextComponent(this->mod, width, row_height, bg.r, bg.g, bg.b, bg.a,
                                 kiv::gui::box::CENTER, std::move(title), size, light.r, light.g,
                                 light.b, 255, 255, 255, 255, 0, 0, 0, editable);
    };
    FormTextComponent form_text_year = text_row("西暦", false);
    form_text_year.get_text()->text = fiscal_year_text(this->mod);
    FormTextComponent form_text_code = text_row("番号", true);
    FormTextComponent form_text_name = text_row("科目名", true);
    // The select's change callback does nothing, because Submit reads the chosen pair through
    // get_state() when it runs.
    FormSelectboxComponent form_selectbox_category(
        this->mod, width, row_height, bg.r, bg.g, bg.b, bg.a, kiv::gui::box::CENTER, "財務名", size,
        light.r, light.g, light.b, 255, 255, 255, 255, kiv::gui::box::CENTER, 0, 0, 0, tip.r, tip.g,
        tip.b, tip.a, "share", kiv::format::financial_category_names(), unchosen_category(),
        [](unsigned) {});
    FormTextComponent form_text_color = text_row("背景色", true);
    form_text_color.get_text()->text = default_color();

    submit = std::make_unique<Submit>(
        this->mod, form_text_year.get_text(), form_text_code.get_text(), form_text_name.get_text(),
        form_selectbox_category.get_state(), form_text_color.get_text());
    dialog = std::make_unique<DialogConfirmWindowComponent>(this->mod);
    // The dialog gets a copy of Submit that shares the save state with the member, so check_reset
    // on the member sees saves started by the button.
    Submit action = *submit;
    auto on_click = dialog->confirm()([action]() mutable { action(); }, "追加しますか？");
    ClickItemComponent click_item_store =
        form_save_button(this->mod, width, row_height, std::move(on_click));

    std::list<ChildGenerator> rows{
        ChildGenerator(form_text_year),  ChildGenerator(form_text_code),
        ChildGenerator(form_text_name),  ChildGenerator(form_selectbox_category),
        ChildGenerator(form_text_color), ChildGenerator(click_item_store)};
    const int body_height = static_cast<int>(theme.operation_h - theme.operation_header_h);
    // A negative minimum lets the list scroll up by its excess; e.g. a 300-pixel list in a
    // 250-pixel body gives -50, while a list that fits gives 0 and no scrolling.
    const int scroll_min_y = std::min(0, body_height - static_cast<int>(height));
    scroll_box = std::make_unique<ScrollBoxComponent>(
        this->mod, width, body_height, kiv::gui::box::TOP_CENTER, width, height, false, true, 20, 0,
        0, scroll_min_y, 0, bg.r, bg.g, bg.b, bg.a);
    list = std::make_unique<ListVerticalComponent>(this->mod, pitch, width, std::move(rows));
    capture = std::make_unique<CaptureComponent>(this->mod, kiv::config::capture::ON);
}

AccountItemFormComponent::AccountItemFormComponent(const AccountItemFormComponent& other) = default;

AccountItemFormComponent& AccountItemFormComponent::operator=(
    const AccountItemFormComponent& other) = default;

AccountItemFormComponent::~AccountItemFormComponent() = default;

void AccountItemFormComponent::configure() {
    // The captured picture still shows the old inputs after the reset, so it must be taken again.
    if (submit->check_reset()) {
        scroll_box->reset_scroll();
        capture->recapture();
    }
    append_child(scroll_box.get());
    append_child(dialog.get());
    scroll_box->append(capture.get());
    capture->append_child(list.get());
}
