/*
 * Hands the journal's one static export description to the shared CSV header button. The
 * constructor only forwards its size, colours and icon placement along with that description.
 */
#include "gui/components/organisms/journal/journal_csv_header_action_component.hpp"

#include "store/store.hpp"
#include "web/export/journal_csv.hpp"

const CsvExport JournalCsvHeaderActionComponent::exported{
    "JOURNAL",
    [](const kiv::gui::MOD& mod) -> std::optional<std::string> {
        // The store's year is read each time the lambda runs, not when the description is built;
        // for year 2024 the path is "/journals/json?year=2024".
        return "/journals/json?year=" + std::to_string(mod.store->year.load());
    },
    "share/csv/journal.csvを上書き保存しますか？",
    "../share/csv/journal.csv",
    kiv::web::csv_export::write_journal_csv,
    "",
};

JournalCsvHeaderActionComponent::JournalCsvHeaderActionComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, unsigned icon_w, unsigned icon_h, unsigned char icon_r, unsigned char icon_g,
    unsigned char icon_b, unsigned char icon_a, kiv::gui::box::POS icon_pos)
    : CsvHeaderActionComponent(mod, exported, w, h, r, g, b, a, icon_w, icon_h, icon_r, icon_g,
                               icon_b, icon_a, icon_pos) {}
