#pragma once
// The CSV button of the journal's operation header: "csv.png" with the tooltip "CSV作成". After
// the confirmation "share/csv/journal.csvを上書き保存しますか？" it writes the fiscal year's
// whole journal (no filter) to ../share/csv/journal.csv. Refusals carry the tag JOURNAL.
#include "gui/components/organisms/export/csv_header_action_component.hpp"

class JournalCsvHeaderActionComponent : public CsvHeaderActionComponent {
  public:
    using Write = CsvHeaderActionComponent::Write;

    JournalCsvHeaderActionComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                                    unsigned char g, unsigned char b, unsigned char a,
                                    unsigned icon_w, unsigned icon_h, unsigned char icon_r,
                                    unsigned char icon_g, unsigned char icon_b,
                                    unsigned char icon_a, kiv::gui::box::POS icon_pos);

    static const CsvExport exported;
};
