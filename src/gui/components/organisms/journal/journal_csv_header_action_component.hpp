#pragma once
// The CSV button of the journal's operation header: "csv.png" with the tooltip "CSV作成". After
// the confirmation "share/csv/journal.csvを上書き保存しますか？" it writes the fiscal year's
// whole journal (no filter) to ../share/csv/journal.csv.
#include "chrono/timer.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/organisms/dialog/dialog_confirm_window_component.hpp"
#include "utils/value_ptr.hpp"

class JournalCsvHeaderActionComponent : public Component {
  public:
    // What "実行" runs: refuses within 1000 ms of the last accepted export (or while it runs)
    // with [JOURNAL] Too Many Request, while another request runs with [JOURNAL] Now IO Busy;
    // otherwise posts the export. Copies share one throttle.
    struct Write {
        explicit Write(kiv::gui::MOD mod) : mod(mod) {}
        void operator()();

        Timer timer;
        kiv::gui::MOD mod;
    };

    JournalCsvHeaderActionComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                                    unsigned char g, unsigned char b, unsigned char a,
                                    unsigned icon_w, unsigned icon_h, unsigned char icon_r,
                                    unsigned char icon_g, unsigned char icon_b,
                                    unsigned char icon_a, kiv::gui::box::POS icon_pos);
    JournalCsvHeaderActionComponent(const JournalCsvHeaderActionComponent& other);
    JournalCsvHeaderActionComponent& operator=(const JournalCsvHeaderActionComponent& other);
    ~JournalCsvHeaderActionComponent() override;

    // dialog, box -> (icon, click area, tooltip)
    void configure() override;

    static constexpr const char* target = "../share/csv/journal.csv";

  private:
    kiv::value_ptr<Write> write;
    kiv::value_ptr<DialogConfirmWindowComponent> dialog;
    kiv::value_ptr<ClickComponent> click;
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<BoxImageComponent> icon;
    kiv::value_ptr<HoverComponent> hover;
};
