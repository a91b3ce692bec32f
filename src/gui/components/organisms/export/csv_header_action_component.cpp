/*
 * Turns a CsvExport into a button. The click area asks the export's question in the confirmation
 * dialog, and on confirmation a Write checks the throttle and the request path, then posts an
 * export task to the IO loop that hands the answer body to the export's writer. closed_period_path
 * builds the path for the closed-period exports.
 */
#include "gui/components/organisms/export/csv_header_action_component.hpp"

#include <iostream>

#include "gui/components/molecules/system/system_tooltip.hpp"
#include "store/store.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/export/csv_export_task.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/ready_to_post.hpp"

std::optional<std::string> kiv::gui::csv_export::closed_period_path(const char* prefix,
                                                                    const MOD& mod) {
    // Id 0 means no period is chosen. With id 12 and the prefix "/a?id=", the result is
    // "/a?id=12".
    const std::uint32_t closed_id = mod.store->journal_closed_id.load();
    if (closed_id == 0) return std::nullopt;
    return prefix + std::to_string(closed_id);
}

void CsvHeaderActionComponent::Write::operator()() {
    // an export waits a whole second between files
    if (!kiv::web::ready_to_post(mod, timer, what->tag, 1000)) return;
    std::optional<std::string> path = what->path(mod);
    // Without a path, only the alert is raised under the tag, nothing is posted and the timer is
    // not suspended.
    if (!path) return kiv::web::callback::pplx::AlertCallback{mod}.invalid_input(what->tag);
    // The timer is suspended only once the export is accepted, and the task receives the same
    // timer and tag.
    timer.suspend();
    // Only the pointer is captured, so the CsvExport must outlive the task.
    const CsvExport* export_ = what;
    std::function<void()> done;
    // An empty success line leaves done empty, so nothing is printed.
    if (*export_->success_line)
        done = [line = std::string(export_->success_line)] { std::cout << line << std::endl; };
    mod.io_loop->post(kiv::web::csv_export::export_task(
        mod, timer, export_->tag, std::move(*path),
        [export_](std::string_view body, std::stop_token stop) {
            export_->write(body, export_->target, std::move(stop));
        },
        std::move(done)));
}

// Members are built in their declared order. The click area needs the Write, copied into a
// std::function whose copies share one throttle, and the dialog's confirm, so both are built
// before it.
CsvHeaderActionComponent::CsvHeaderActionComponent(
    kiv::gui::MOD mod, const CsvExport& what, unsigned w, unsigned h, unsigned char r,
    unsigned char g, unsigned char b, unsigned char a, unsigned icon_w, unsigned icon_h,
    unsigned char icon_r, unsigned char icon_g, unsigned char icon_b, unsigned char icon_a,
    kiv::gui::box::POS icon_pos)
    : Component(mod, false),
      write(std::make_unique<Write>(this->mod, &what)),
      dialog(std::make_unique<DialogConfirmWindowComponent>(this->mod)),
      click(std::make_unique<ClickComponent>(
          this->mod, dialog->confirm()(std::function<void()>(*write), what.question))),
      box(std::make_unique<BoxComponent>(this->mod, w, h, r, g, b, a, kiv::gui::box::CENTER)),
      icon(std::make_unique<BoxImageComponent>(this->mod, w, h, r, g, b, a, kiv::gui::box::CENTER,
                                               icon_w, icon_h, icon_r, icon_g, icon_b, icon_a,
                                               icon_pos, "csv.png")),
      hover(kiv::gui::system_tooltip(this->mod, "CSV作成", kiv::gui::hover::BELOW)) {}

CsvHeaderActionComponent::CsvHeaderActionComponent(const CsvHeaderActionComponent& other) = default;
CsvHeaderActionComponent& CsvHeaderActionComponent::operator=(
    const CsvHeaderActionComponent& other) = default;
CsvHeaderActionComponent::~CsvHeaderActionComponent() = default;

void CsvHeaderActionComponent::configure() {
    // The dialog hangs on the component itself, beside the box rather than inside it.
    append_child(dialog.get());
    append_child(box.get());
    box->append_child(icon.get());
    box->append_child(click.get());
    box->append_child(hover.get());
}
