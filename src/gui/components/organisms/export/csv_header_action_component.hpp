#pragma once
// The CSV button of an operation header (journal, general ledger, financial statements):
// "csv.png" with the tooltip "CSV作成". After its confirmation it writes what the data service
// answers to one file under ../share/csv. The exports differ only in their texts, request
// path, file and columns, given by a CsvExport.
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "chrono/timer.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/dialog/dialog_confirm_window_component.hpp"
#include "utils/value_ptr.hpp"

struct CsvExport {
    const char* tag;  // of every refusal: "GENERAL LEDGER"
    // The request path; none while the export has nothing to ask for (refused as invalid input).
    std::optional<std::string> (*path)(const kiv::gui::MOD& mod);
    const char* question;  // of the confirmation dialog
    const char* target;    // relative to the executable's folder
    // gives up waiting for the folder once `stop` is asked to (the program ends)
    void (*write)(std::string_view body, const std::filesystem::path& target, std::stop_token stop);
    const char* success_line;  // printed after a written file; empty for none
};

class CsvHeaderActionComponent : public Component {
  public:
    // What "実行" runs: refuses within 1000 ms of the last accepted export (or while it runs)
    // with [tag] Too Many Request, while another request runs with [tag] Now IO Busy, without a
    // path (no chosen closed period) with [tag] Invalid Input Data Type; otherwise posts the
    // export. Copies share one throttle.
    struct Write {
        Write(kiv::gui::MOD mod, const CsvExport* what) : mod(mod), what(what) {}
        void operator()();

        Timer timer;
        kiv::gui::MOD mod;
        const CsvExport* what;
    };

    CsvHeaderActionComponent(kiv::gui::MOD mod, const CsvExport& what, unsigned w, unsigned h,
                             unsigned char r, unsigned char g, unsigned char b, unsigned char a,
                             unsigned icon_w, unsigned icon_h, unsigned char icon_r,
                             unsigned char icon_g, unsigned char icon_b, unsigned char icon_a,
                             kiv::gui::box::POS icon_pos);
    CsvHeaderActionComponent(const CsvHeaderActionComponent& other);
    CsvHeaderActionComponent& operator=(const CsvHeaderActionComponent& other);
    ~CsvHeaderActionComponent() override;

    // dialog, box -> (icon, click area, tooltip)
    void configure() override;

  private:
    kiv::value_ptr<Write> write;
    kiv::value_ptr<DialogConfirmWindowComponent> dialog;
    kiv::value_ptr<ClickComponent> click;
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<BoxImageComponent> icon;
    kiv::value_ptr<HoverComponent> hover;
};

namespace kiv::gui::csv_export {

// The path of a closed period's export: `prefix` followed by the chosen period's id; none
// while no period is chosen.
std::optional<std::string> closed_period_path(const char* prefix, const MOD& mod);

}  // namespace kiv::gui::csv_export
