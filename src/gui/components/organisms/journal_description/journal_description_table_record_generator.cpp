/*
 * Turns one journal description into a seven-cell table row and defines the actions behind its two
 * buttons. Update is a RowUpdate whose editor checks the shared cell texts and writes rank, name,
 * classification and colour into the edited record. Delete is a RowDelete of the record as given.
 * operator() builds the cells from the stored widths, then wires RowWriteButtons to the confirm
 * callable, an Update and a Delete.
 */
#include "gui/components/organisms/journal_description/journal_description_table_record_generator.hpp"

#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/molecules/table/row_write_buttons.hpp"
#include "gui/theme.hpp"
#include "utils/number.hpp"
#include "utils/pattern.hpp"
#include "utils/translation.hpp"

namespace {

constexpr const char* path = "/journal_descriptions/json";
constexpr const char* update_tag = "UPDATE JOURNAL DESCRIPTION";
// the busy refusal of an update carries the tag as the system has always spelt it
constexpr const char* update_busy_tag = "UPADTE JOURNAL DESCRIPTION";
constexpr const char* delete_tag = "DELETE JOURNAL DESCRIPTION";

}  // namespace

using Generator = JournalDescriptionTableRecordGenerator;

// The settings are the path, the tag, the busy-refusal tag and the store keys renewed after
// success.
Generator::Update::Update(kiv::gui::MOD mod, kiv::format::JournalDescription record, TextView rank,
                          TextView name, TextView classify, TextView color)
    : RowUpdate(mod, std::move(record),
                {path, update_tag, update_busy_tag, {"journal_descriptions", "journals"}},
                [rank, name, classify, color](kiv::format::JournalDescription& edited) {
                    // A false return refuses the edit; the editor writes nothing into edited until
                    // every check has passed.
                    if (!kiv::utils::is_number(rank->text) || !kiv::utils::is_color(color->text))
                        return false;
                    // digits beyond signed 32 bits pass the pattern; they are refused like any
                    // other bad rank
                    const auto rank_value = kiv::utils::to_int32(rank->text);
                    if (!rank_value) return false;
                    // Only these four fields change; the year and the id stay as the record holds
                    // them.
                    edited.json["rank"] = Json::UInt(*rank_value);
                    edited.json["name"] = name->text;
                    edited.json["classify"] = classify->text;
                    edited.json["color"] = color->text;
                    return true;
                }) {}

// Unlike Update, Delete renews only the description list, and it uses one tag for both of its
// messages.
Generator::Delete::Delete(kiv::gui::MOD mod, kiv::format::JournalDescription record)
    : RowDelete(mod, std::move(record), {path, delete_tag, delete_tag, {"journal_descriptions"}}) {}

Generator::JournalDescriptionTableRecordGenerator(kiv::gui::MOD mod, unsigned row_height,
                                                  std::vector<unsigned> widths, unsigned font_size,
                                                  Confirm confirm)
    : mod(mod),
      row_height(row_height),
      widths(std::move(widths)),
      font_size(font_size),
      confirm(std::move(confirm)) {}

std::list<TdComponent> Generator::operator()(kiv::format::JournalDescription record) const {
    const kiv::gui::ClassicTheme theme;
    const auto& white = theme.row_color;
    const auto& black = theme.row_text_color;
    const unsigned h = row_height - 1;
    const auto cell = [&](std::size_t column, bool editable, std::string text) {
        return BoxTextComponent(mod, widths[column] - 1, h, white.r, white.g, white.b, white.a,
                                kiv::gui::box::CENTER, editable, std::move(text), font_size,
                                black.r, black.g, black.b);
    };
    BoxTextComponent year = cell(0, false, std::to_string(record.year));
    BoxTextComponent rank = cell(1, true, std::to_string(record.rank));
    BoxTextComponent name = cell(2, true, record.name);
    BoxTextComponent classify = cell(3, true, record.classify);
    // The colour cell is painted in the description's own colour with white text; to_rgb splits
    // the stored colour string into three channels.
    const auto [red, green, blue] = kiv::utils::to_rgb(record.color);
    BoxTextComponent color(mod, widths[4] - 1, h, red, green, blue, 255, kiv::gui::box::CENTER,
                           true, record.color, font_size, 255, 255, 255);

    // Update receives shared views of the editable cells' texts, so a confirmed update sends what
    // the user typed, not the record's original values.
    kiv::gui::table::RowWriteButtons buttons(
        mod, widths[5] - 1, widths[6] - 1, h, font_size, confirm,
        Update(mod, record, rank.share_text(), name.share_text(), classify.share_text(),
               color.share_text()),
        Delete(mod, record));

    // The cells follow the table's column order; the two button cells take widths 5 and 6.
    std::list<TdComponent> row;
    row.emplace_back(mod, ChildGenerator(year));
    row.emplace_back(mod, ChildGenerator(rank));
    row.emplace_back(mod, ChildGenerator(name));
    row.emplace_back(mod, ChildGenerator(classify));
    row.emplace_back(mod, ChildGenerator(color));
    row.emplace_back(mod, ChildGenerator(buttons.update));
    row.emplace_back(mod, ChildGenerator(buttons.remove));
    return row;
}
