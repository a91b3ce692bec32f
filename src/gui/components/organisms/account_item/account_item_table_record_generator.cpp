/*
 * Builds the seven cells of one account-item row and the actions behind its two buttons. Update
 * reads the code, name and colour cells through shared text views, and the category through a
 * shared value, at the moment it runs. It fills the record's JSON only when the code is a 32-bit
 * number and the colour is valid. Delete sends the record unchanged. Select writes a chosen
 * category into the same share that Update reads, so a choice made in the row goes out with its
 * next update. Both actions use one path and each passes its own tag twice.
 */
#include "gui/components/organisms/account_item/account_item_table_record_generator.hpp"

#include "assert/assert.hpp"
#include "format/financial_category.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/child.hpp"
#include "gui/components/molecules/item/click_item_component.hpp"
#include "gui/components/molecules/select/select_box_component.hpp"
#include "gui/components/molecules/table/row_write_buttons.hpp"
#include "utils/number.hpp"
#include "utils/pattern.hpp"
#include "utils/translation.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"

namespace {

constexpr const char* path = "/account_items/json";
constexpr const char* update_tag = "UPDATE ACCOUNT ITEM";
constexpr const char* delete_tag = "DELETE ACCOUNT ITEM";

}  // namespace

AccountItemTableRecordGenerator::Update::Update(kiv::gui::MOD mod, kiv::format::AccountItem record,
                                                TextView code, TextView name,
                                                std::shared_ptr<unsigned> category, TextView color)
    : RowUpdate(mod, std::move(record), {path, update_tag, update_tag, {"account_items"}},
                [code, name, category, color](kiv::format::AccountItem& edited) {
                    // Read once, so the colour that is checked is the same string that is stored.
                    const std::string color_text = color->text;
                    // typed within the signed 32 bits that journal entries name codes by
                    const auto code_value = kiv::utils::is_number(code->text)
                                                ? kiv::utils::to_int32(code->text)
                                                : std::nullopt;
                    // Returns false before writing anything, so a code such as "12a" or an invalid
                    // colour leaves every field of the record as it was.
                    if (!kiv::utils::is_color(color_text) || !code_value) return false;
                    edited.json["code"] = Json::UInt(*code_value);
                    edited.json["name"] = name->text;
                    // The category is the latest value Select stored, not the one the row was
                    // built with.
                    edited.json["category"] = Json::UInt(*category);
                    edited.json["color"] = color_text;
                    return true;
                }) {}

AccountItemTableRecordGenerator::Delete::Delete(kiv::gui::MOD mod, kiv::format::AccountItem record)
    : RowDelete(mod, std::move(record), {path, delete_tag, delete_tag, {"account_items"}}) {}

// Only the values 0 to 5 are taken. Choosing 7, for example, raises the "SELECT FINANCIAL
// CATEGORY" alert and keeps the category chosen before.
void AccountItemTableRecordGenerator::Select::operator()(unsigned value) {
    if (value < 6) {
        *category = value;
        return;
    }
    kiv::web::callback::pplx::AlertCallback{mod}.invalid_input("SELECT FINANCIAL CATEGORY");
}

AccountItemTableRecordGenerator::AccountItemTableRecordGenerator(
    kiv::gui::MOD mod, unsigned row_height, std::vector<unsigned> column_widths, unsigned font_size,
    Confirm confirm)
    : mod(mod),
      row_height(row_height),
      column_widths(std::move(column_widths)),
      font_size(font_size),
      confirm(std::move(confirm)) {}

// Every cell is one pixel smaller than its column width and the row height; a 100-wide column
// gives a 99-wide cell.
std::list<TdComponent> AccountItemTableRecordGenerator::operator()(
    kiv::format::AccountItem record) {
    const unsigned h = row_height - 1;
    // at() throws on a missing column, so the generator needs at least seven widths.
    auto width = [this](std::size_t column) { return column_widths.at(column) - 1; };
    auto cell = [&](std::size_t column, bool editable, std::string text) {
        return BoxTextComponent(mod, width(column), h, 255, 255, 255, 255, kiv::gui::box::CENTER,
                                editable, std::move(text), font_size, 0, 0, 0);
    };
    BoxTextComponent year = cell(0, false, std::to_string(record.year));
    BoxTextComponent code = cell(1, true, std::to_string(record.code));
    BoxTextComponent name = cell(2, true, record.name);

    // A category without a name (0) still gets its row, with an empty choice.
    const auto names = kiv::format::financial_category_names();
    // Fails for a nonzero category that has no name. Category 0 passes and shows an empty label.
    kiv::assert::check_boolean(record.category == 0 || names.contains(record.category),
                               "src/gui/components/organisms/account_item/"
                               "account_item_table_record_generator",
                               __LINE__);
    // The check above ensures that at() finds any nonzero category here.
    const std::string label = record.category == 0 ? "" : names.at(record.category);
    // This share is the one handed to Update below, which is how the select box's choice reaches
    // the update.
    Select select{mod, std::make_shared<unsigned>(record.category)};
    SelectBoxComponent category(mod, width(3), h, 255, 255, 255, 255, kiv::gui::box::CENTER,
                                font_size, 0, 0, 0, 200, 200, 200, 255, "share", names,
                                {record.category, label}, select);

    // The record's colour paints the cell background and the text is drawn in white over it.
    const auto [r, g, b] = kiv::utils::to_rgb(record.color);
    BoxTextComponent color(mod, width(4), h, r, g, b, 255, kiv::gui::box::CENTER, true,
                           record.color, font_size, 255, 255, 255);

    // The actions get shares of the text views rather than the cells, because the cells are copied
    // into the row and may be gone when a confirmation arrives.
    kiv::gui::table::RowWriteButtons buttons(
        mod, width(5), width(6), h, font_size, confirm,
        Update(mod, record, code.share_text(), name.share_text(), select.category,
               color.share_text()),
        Delete(mod, record));

    // Cell order must match the header titles and the width list: year, code, name, category,
    // colour, update, delete.
    std::list<TdComponent> cells;
    cells.emplace_back(mod, child(year));
    cells.emplace_back(mod, child(code));
    cells.emplace_back(mod, child(name));
    cells.emplace_back(mod, child(category));
    cells.emplace_back(mod, child(color));
    cells.emplace_back(mod, child(buttons.update));
    cells.emplace_back(mod, child(buttons.remove));
    return cells;
}
