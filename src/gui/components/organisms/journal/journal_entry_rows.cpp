/*
 * Builds every row of a new journal entry from the classic theme and keeps pointers to the views
 * those rows edit. Helper lambdas make the repeated row shapes. Each input is built once as a
 * local, its text or state pointer is taken, and then it is wrapped and appended in display order.
 * Each name box is built before its code input because the code input is given that box's text.
 * The credit amount is built after the debit amount because it is given the debit amount's text
 * for its copy button.
 */
#include "gui/components/organisms/journal/journal_entry_rows.hpp"

#include "chrono/fiscal_day.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/molecules/form/form_checkbox_component.hpp"
#include "gui/components/molecules/form/form_item_component.hpp"
#include "gui/components/molecules/form/form_layout.hpp"
#include "gui/components/molecules/form/form_text_component.hpp"
#include "gui/components/molecules/form/form_text_copy_component.hpp"
#include "gui/components/organisms/account_item/account_item_input_component.hpp"
#include "gui/components/organisms/calender/calender_input_component.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

JournalEntryRows::JournalEntryRows(kiv::gui::MOD mod,
                                   CalenderPickerWindowComponent::Factory date_picker,
                                   AccountItemPickerWindowComponent::Factory item_picker,
                                   std::string always_on_title, std::optional<OwnRow> own_row) {
    // A local theme; the lambdas capture its colours by reference and are used only inside this
    // constructor.
    const kiv::gui::ClassicTheme theme;
    const unsigned size = theme.form_text_size;
    const unsigned width = theme.form_input_w;
    const unsigned row_height = theme.form_height;
    // Inputs use the height that row_height derives from the text size, while the surrounding rows
    // use theme.form_height.
    const unsigned field_height = kiv::gui::form::row_height(size);
    const auto& bg = theme.form_color;
    const auto& title = theme.light_color;
    const auto& field = theme.light_color;
    const auto& name_fill = theme.action_color;
    const auto& text = theme.text_color;
    const auto centre = kiv::gui::box::CENTER;

    // Puts any input under a caption on the form's background.
    auto item_row = [&](std::string caption, ChildGenerator item) {
        return FormItemComponent(mod, width, row_height, bg.r, bg.g, bg.b, bg.a, centre,
                                 std::move(caption), size, title.r, title.g, title.b,
                                 std::move(item));
    };
    auto text_row = [&](std::string caption) {
        return FormTextComponent(mod, width, row_height, bg.r, bg.g, bg.b, bg.a, centre,
                                 std::move(caption), size, title.r, title.g, title.b, field.r,
                                 field.g, field.b, field.a, text.r, text.g, text.b);
    };
    // The name box starts empty in the action colour and is not editable by typing.
    auto name_box = [&] {
        return BoxTextComponent(mod, width, field_height, name_fill.r, name_fill.g, name_fill.b,
                                name_fill.a, centre, false, "", size, text.r, text.g, text.b);
    };
    // Each code input receives the view of its own side's name box, so the debit and credit pairs
    // stay separate.
    auto code_input = [&](BoxTextComponent& name) {
        return AccountItemInputComponent(mod, width, field_height, field.r, field.g, field.b,
                                         field.a, centre, "", name.get_text(), size, text.r, text.g,
                                         text.b, item_picker);
    };
    // The form's width, so that a title longer than the picture's square shows whole; the
    // picture keeps its square of the row's height at the left.
    auto checkbox_row = [&](std::string caption, bool initial) {
        // The toggle callback does nothing; the state is read later through the pointer taken
        // below.
        return FormCheckboxComponent(
            mod, width, row_height, bg.r, bg.g, bg.b, bg.a, kiv::gui::box::MIDDLE_LEFT,
            std::move(caption), size, title.r, title.g, title.b, initial, title.r, title.g, title.b,
            [](bool) {}, row_height);
    };

    // Starts on today's date placed within the store's fiscal year.
    CalenderInputComponent calender_input_date(
        mod, width, field_height, field.r, field.g, field.b, field.a, centre,
        kiv::chrono::today_in_fiscal_year(mod.store->year.load()), size, text.r, text.g, text.b,
        std::move(date_picker));
    BoxTextComponent box_text_debit_name = name_box();
    AccountItemInputComponent account_item_input_debit_code = code_input(box_text_debit_name);
    FormTextComponent form_text_debit_money = text_row("借方金額");
    BoxTextComponent box_text_credit_name = name_box();
    AccountItemInputComponent account_item_input_credit_code = code_input(box_text_credit_name);
    // Given the debit amount's text, which its copy button reads.
    FormTextCopyComponent form_text_copy_credit_money(
        mod, width, row_height, bg.r, bg.g, bg.b, bg.a, centre, "貸方金額", size, title.r, title.g,
        title.b, field.r, field.g, field.b, field.a, text.r, text.g, text.b,
        form_text_debit_money.get_text());
    const auto& tint = theme.operation_header_color;
    // Tinted with the operation header colour to set it apart from the plain amount row.
    form_text_copy_credit_money.set_color(tint.r, tint.g, tint.b);
    FormTextComponent form_text_description = text_row("摘要");
    // 有効 starts checked and the owner-titled box starts unchecked.
    FormCheckboxComponent form_checkbox_valid = checkbox_row("有効", true);
    FormCheckboxComponent form_checkbox_always_on = checkbox_row(std::move(always_on_title), false);

    // Taken from the locals before they are copied into rows; every copy shares these views, so
    // the pointers stay valid as long as rows lives.
    date = calender_input_date.get_text();
    debit_name = box_text_debit_name.get_text();
    debit_code = account_item_input_debit_code.get_text();
    debit_money = form_text_debit_money.get_text();
    credit_name = box_text_credit_name.get_text();
    credit_code = account_item_input_credit_code.get_text();
    credit_money = form_text_copy_credit_money.get_text();
    description = form_text_description.get_text();
    valid = form_checkbox_valid.get_state();
    always_on = form_checkbox_always_on.get_state();

    // Appended top to bottom in the order the form shows them.
    rows.emplace_back(item_row("日付", ChildGenerator(calender_input_date)));
    rows.emplace_back(item_row("借方勘定科目名", ChildGenerator(box_text_debit_name)));
    rows.emplace_back(item_row("借方勘定科目番号", ChildGenerator(account_item_input_debit_code)));
    rows.emplace_back(form_text_debit_money);
    rows.emplace_back(item_row("貸方勘定科目名", ChildGenerator(box_text_credit_name)));
    rows.emplace_back(item_row("貸方勘定科目番号", ChildGenerator(account_item_input_credit_code)));
    rows.emplace_back(form_text_copy_credit_money);
    // The owner's row, when given, sits between the credit amount and 摘要.
    if (own_row) rows.emplace_back(item_row(std::move(own_row->title), std::move(own_row->item)));
    rows.emplace_back(form_text_description);
    rows.emplace_back(form_checkbox_valid);
    rows.emplace_back(form_checkbox_always_on);
}
