/*
 * Defines the general ledger's CsvExport and passes it to the shared CSV header action. The path
 * is a function of mod, so the closed-period query is built each time it is called, not once for
 * the static. The writer is write_general_ledger_csv, and the last field is left empty.
 */
#include "gui/components/organisms/general_ledger/general_ledger_csv_header_action_component.hpp"

#include "web/export/closed_period_csv.hpp"

const CsvExport GeneralLedgerCsvHeaderActionComponent::exported{
    "GENERAL LEDGER",
    [](const kiv::gui::MOD& mod) {
        return kiv::gui::csv_export::closed_period_path("/general_ledgers/json?journal_closed_id=",
                                                        mod);
    },
    "share/csv/general_ledger.csvを上書き保存しますか？",
    "../share/csv/general_ledger.csv",
    kiv::web::csv_export::write_general_ledger_csv,
    "",
};

GeneralLedgerCsvHeaderActionComponent::GeneralLedgerCsvHeaderActionComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, unsigned icon_w, unsigned icon_h, unsigned char icon_r, unsigned char icon_g,
    unsigned char icon_b, unsigned char icon_a, kiv::gui::box::POS icon_pos)
    : CsvHeaderActionComponent(mod, exported, w, h, r, g, b, a, icon_w, icon_h, icon_r, icon_g,
                               icon_b, icon_a, icon_pos) {}
