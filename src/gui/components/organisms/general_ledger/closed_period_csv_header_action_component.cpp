/*
 * Implements the CSV button for a closed period: a confirmation dialog plus a box holding the
 * csv.png icon, a click area and a hover label. The click is made from the dialog's confirm() with
 * a copy of Write and the export's question. Write checks the timer, the io loop and the selected
 * period, then posts an export task. The task fetches the export's path with the period id
 * appended and hands the body to the export's writer.
 */
#include "gui/components/organisms/general_ledger/closed_period_csv_header_action_component.hpp"

#include <iostream>
#include <string>

#include "store/store.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/export/csv_export_task.hpp"
#include "web/io_loop/io_loop.hpp"

void ClosedPeriodCsvHeaderActionComponent::Write::operator()() {
    kiv::web::callback::pplx::AlertCallback alert{mod};
    // Refusals come in this order: less than 1000 elapsed on the timer, the io loop busy, then no
    // closed period selected (id 0). Each one raises an alert with the export's tag and posts
    // nothing.
    if (timer.elapsed() < 1000) return alert.too_many_request(what->tag);
    if (mod.io_loop->io_busy()) return alert.io_busy(what->tag);
    const std::uint32_t closed_id = mod.store->journal_closed_id.load();
    if (closed_id == 0) return alert.invalid_input(what->tag);
    timer.suspend();
    // The task's write callback captures this pointer, not a copy, so the ClosedPeriodExport the
    // component was built with must outlive every task it posts.
    const ClosedPeriodExport* export_ = what;
    std::function<void()> done;
    // An empty success_line leaves done empty. Otherwise the line is copied into the callback,
    // which prints it.
    if (*export_->success_line)
        done = [line = std::string(export_->success_line)] { std::cout << line << std::endl; };
    mod.io_loop->post(kiv::web::csv_export::export_task(
        mod, timer, export_->tag, export_->path + std::to_string(closed_id),
        [export_](std::string_view body) { export_->write(body, export_->target); },
        std::move(done)));
}

ClosedPeriodCsvHeaderActionComponent::ClosedPeriodCsvHeaderActionComponent(
    kiv::gui::MOD mod, const ClosedPeriodExport& what, unsigned w, unsigned h, unsigned char r,
    unsigned char g, unsigned char b, unsigned char a, unsigned icon_w, unsigned icon_h,
    unsigned char icon_r, unsigned char icon_g, unsigned char icon_b, unsigned char icon_a,
    kiv::gui::box::POS icon_pos)
    : Component(mod, false),
      write(std::make_unique<Write>(this->mod, &what)),
      dialog(std::make_unique<DialogConfirmWindowComponent>(this->mod)),
      click(std::make_unique<ClickComponent>(
          this->mod, dialog->confirm()(std::function<void()>(*write), what.question))),
      box(std::make_unique<BoxComponent>(this->mod, w, h, r, g, b, a, kiv::gui::box::POS(4))),
      icon(std::make_unique<BoxImageComponent>(this->mod, w, h, r, g, b, a, kiv::gui::box::POS(4),
                                               icon_w, icon_h, icon_r, icon_g, icon_b, icon_a,
                                               icon_pos, "csv.png")),
      hover(std::make_unique<HoverComponent>(this->mod, "CSV作成", 18, 200, 200, 200, 255, 0, 0, 0,
                                             kiv::gui::hover::POS(1))) {}

ClosedPeriodCsvHeaderActionComponent::ClosedPeriodCsvHeaderActionComponent(
    const ClosedPeriodCsvHeaderActionComponent& other) = default;
ClosedPeriodCsvHeaderActionComponent& ClosedPeriodCsvHeaderActionComponent::operator=(
    const ClosedPeriodCsvHeaderActionComponent& other) = default;
ClosedPeriodCsvHeaderActionComponent::~ClosedPeriodCsvHeaderActionComponent() = default;

void ClosedPeriodCsvHeaderActionComponent::configure() {
    append_child(dialog.get());
    append_child(box.get());
    box->append_child(icon.get());
    box->append_child(click.get());
    box->append_child(hover.get());
}
