#pragma once
// The financial statements' CSV button: after
// "share/csv/financial_statement.csvを上書き保存しますか？" it writes the statement lines of all
// five categories of the selected closed period, in the service's order, to
// ../share/csv/financial_statement.csv. Refusals carry the tag FINANCIAL STATEMENT.
#include "gui/components/organisms/export/csv_header_action_component.hpp"

class FinancialStatementCsvHeaderActionComponent : public CsvHeaderActionComponent {
  public:
    using Write = CsvHeaderActionComponent::Write;

    FinancialStatementCsvHeaderActionComponent(kiv::gui::MOD mod, unsigned w, unsigned h,
                                               unsigned char r, unsigned char g, unsigned char b,
                                               unsigned char a, unsigned icon_w, unsigned icon_h,
                                               unsigned char icon_r, unsigned char icon_g,
                                               unsigned char icon_b, unsigned char icon_a,
                                               kiv::gui::box::POS icon_pos);

    static const CsvExport exported;
};
