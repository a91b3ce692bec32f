#pragma once
// The general ledger's CSV button: after "share/csv/general_ledger.csvを上書き保存しますか？"
// it writes every ledger line of the selected closed period (no filter, no paging), in the
// service's order, to ../share/csv/general_ledger.csv. Refusals carry the tag GENERAL LEDGER.
#include "gui/components/organisms/export/csv_header_action_component.hpp"

class GeneralLedgerCsvHeaderActionComponent : public CsvHeaderActionComponent {
  public:
    using Write = CsvHeaderActionComponent::Write;

    GeneralLedgerCsvHeaderActionComponent(kiv::gui::MOD mod, unsigned w, unsigned h,
                                          unsigned char r, unsigned char g, unsigned char b,
                                          unsigned char a, unsigned icon_w, unsigned icon_h,
                                          unsigned char icon_r, unsigned char icon_g,
                                          unsigned char icon_b, unsigned char icon_a,
                                          kiv::gui::box::POS icon_pos);

    static const CsvExport exported;
};
