#include "gui/components/organisms/journal/journal_csv_header_action_component.hpp"

#include "store/store.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/export/csv_export_task.hpp"
#include "web/export/journal_csv.hpp"
#include "web/io_loop/io_loop.hpp"

namespace {
constexpr const char* tag = "JOURNAL";
}

void JournalCsvHeaderActionComponent::Write::operator()() {
    kiv::web::callback::pplx::AlertCallback alert{mod};
    if (timer.elapsed() < 1000) return alert.too_many_request(tag);
    if (mod.io_loop->io_busy()) return alert.io_busy(tag);
    timer.suspend();
    const std::string path = "/journals/json?year=" + std::to_string(mod.store->year.load());
    mod.io_loop->post(kiv::web::csv_export::export_task(
        mod, timer, tag, path,
        [](std::string_view body) { kiv::web::csv_export::write_journal_csv(body, target); }));
}

JournalCsvHeaderActionComponent::JournalCsvHeaderActionComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, unsigned icon_w, unsigned icon_h, unsigned char icon_r, unsigned char icon_g,
    unsigned char icon_b, unsigned char icon_a, kiv::gui::box::POS icon_pos)
    : Component(mod, false),
      write(std::make_unique<Write>(this->mod)),
      dialog(std::make_unique<DialogConfirmWindowComponent>(this->mod)),
      click(std::make_unique<ClickComponent>(
          this->mod, dialog->confirm()(std::function<void()>(*write),
                                       "share/csv/journal.csvを上書き保存しますか？"))),
      box(std::make_unique<BoxComponent>(this->mod, w, h, r, g, b, a, kiv::gui::box::POS(4))),
      icon(std::make_unique<BoxImageComponent>(this->mod, w, h, r, g, b, a, kiv::gui::box::POS(4),
                                               icon_w, icon_h, icon_r, icon_g, icon_b, icon_a,
                                               icon_pos, "csv.png")),
      hover(std::make_unique<HoverComponent>(this->mod, "CSV作成", 18, 200, 200, 200, 255, 0, 0, 0,
                                             kiv::gui::hover::POS(1))) {}

JournalCsvHeaderActionComponent::JournalCsvHeaderActionComponent(
    const JournalCsvHeaderActionComponent& other) = default;
JournalCsvHeaderActionComponent& JournalCsvHeaderActionComponent::operator=(
    const JournalCsvHeaderActionComponent& other) = default;
JournalCsvHeaderActionComponent::~JournalCsvHeaderActionComponent() = default;

void JournalCsvHeaderActionComponent::configure() {
    append_child(dialog.get());
    append_child(box.get());
    box->append_child(icon.get());
    box->append_child(click.get());
    box->append_child(hover.get());
}
