/*
 * Gives the shared CSV button the financial statements' export: the chosen closed period's request
 * path, the overwrite question, the target file, the statement writer and a success line naming
 * the Write.
 */
#include "gui/components/organisms/financial_statement/financial_statement_csv_header_action_component.hpp"

#include "web/export/closed_period_csv.hpp"

// It is static, so the pointer every Write keeps stays valid. With no chosen closed period the
// path is none, and the export is refused as invalid input.
const CsvExport FinancialStatementCsvHeaderActionComponent::exported{
    "FINANCIAL STATEMENT",
    [](const kiv::gui::MOD& mod) {
        return kiv::gui::csv_export::closed_period_path(
            "/financial_statements/json?journal_closed_id=", mod);
    },
    "share/csv/financial_statement.csvを上書き保存しますか？",
    "../share/csv/financial_statement.csv",
    kiv::web::csv_export::write_financial_statement_csv,
    "financial_statement_csv_header_action_component::Write::operator()()",
};

FinancialStatementCsvHeaderActionComponent::FinancialStatementCsvHeaderActionComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, unsigned icon_w, unsigned icon_h, unsigned char icon_r, unsigned char icon_g,
    unsigned char icon_b, unsigned char icon_a, kiv::gui::box::POS icon_pos)
    : CsvHeaderActionComponent(mod, exported, w, h, r, g, b, a, icon_w, icon_h, icon_r, icon_g,
                               icon_b, icon_a, icon_pos) {}
