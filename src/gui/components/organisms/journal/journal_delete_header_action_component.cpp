/*
 * Builds the invalid-journal deletion button and runs its request. The constructor makes a
 * confirmation dialog whose confirm action is a copy of Delete. Delete checks the throttle and the
 * lock, suspends its timer and posts a coroutine to the IO loop. The coroutine sends the DELETE,
 * feeds the shared tracker an empty list and renews "journals". configure() reads the store's lock
 * flag on each run to choose between the locked look and the clickable one.
 */
#include "gui/components/organisms/journal/journal_delete_header_action_component.hpp"

#include <string>

#include "store/store.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_update_format_callback.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/put_delete_format.hpp"
#include "web/request/ready_to_post.hpp"
#include "web/request/request_task.hpp"

namespace {

constexpr const char* tag = "DELETE INVALID JOURNAL";

}  // namespace

void JournalDeleteHeaderActionComponent::Delete::operator()() {
    // ready_to_post refuses, with this tag, before anything here suspends the timer.
    if (!kiv::web::ready_to_post(mod, timer, tag)) return;
    // configure() only hides the click area; this check also refuses a click that comes once the
    // store is locked, with the same tag.
    if (mod.store->locked.load()) return kiv::web::callback::pplx::AlertCallback{mod}.locked(tag);
    // Suspended before posting, so a second click while this request runs is refused by
    // ready_to_post.
    timer.suspend();
    // The coroutine captures copies of mod and of the tracker pointer, not this Delete, so it does
    // not depend on the button that posted it.
    const kiv::gui::MOD context = mod;
    const std::shared_ptr<Tracker> held = tracker;
    mod.io_loop->post(kiv::web::request_task(mod, timer, [context, held]() -> drogon::Task<void> {
        held->update_version();
        kiv::format::Journal journal;
        // Only the date is filled; for year 2024 it reads "2024-01-01 00:00:00".
        journal.value["date"] = std::to_string(context.store->year.load()) + "-01-01 00:00:00";
        auto request = kiv::web::delete_format<kiv::format::Journal>(
            context.io_loop->client, context.io_loop->request, "/journals/invalid/json", journal);
        co_await request;
        (*held)(std::list<kiv::format::Journal>{});
        // Renewing "journals" is what makes the journal table fetch again.
        kiv::web::callback::pplx::UpdateFormatCallback{context}("journals");
    }));
}

JournalDeleteHeaderActionComponent::JournalDeleteHeaderActionComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, kiv::gui::box::POS pos, unsigned icon_w, unsigned icon_h, unsigned char icon_r,
    unsigned char icon_g, unsigned char icon_b, unsigned char icon_a, kiv::gui::box::POS icon_pos)
    : Component(mod, false) {
    // Made first: the click area's action below is built from dialog->confirm().
    dialog = kiv::make_value<DialogConfirmWindowComponent>(this->mod);
    // current from the start: nothing renews "bulk_update"
    tracker = std::make_shared<Tracker>(this->mod, "bulk_update");
    (*tracker)(std::list<kiv::format::Journal>{});
    // del holds the tracker by shared_ptr, the same one the member keeps.
    del = kiv::make_value<Delete>(this->mod, tracker);
    // Uses the year at construction; for 2024 the question begins "2024年度".
    const std::string question =
        std::to_string(this->mod.store->year.load()) + "年度の無効な仕訳を削除しますか？";
    // std::function stores a copy of *del, and that copy is what the dialog runs when confirmed.
    click = kiv::make_value<ClickComponent>(
        this->mod, dialog->confirm()(std::function<void()>(*del), question));
    box = kiv::make_value<BoxComponent>(this->mod, w, h, r, g, b, a, pos);
    icon = kiv::make_value<BoxImageComponent>(this->mod, w, h, r, g, b, a, kiv::gui::box::CENTER,
                                              icon_w, icon_h, icon_r, icon_g, icon_b, icon_a,
                                              icon_pos, "bulk_delete.png");
    // The badge fills the box at half its alpha (255 gives 127) with the picture at two thirds of
    // the icon's size (30 x 30 gives 20 x 20), and the picture's own alpha is 0.
    lock_badge = kiv::make_value<BoxImageComponent>(
        this->mod, w, h, r, g, b, static_cast<unsigned char>(a / 2), kiv::gui::box::CENTER,
        icon_w * 2 / 3, icon_h * 2 / 3, icon_r, icon_g, icon_b, 0, kiv::gui::box::CENTER,
        "locked.png");
    hover_open = kiv::make_value<HoverComponent>(this->mod, "無効仕訳削除", 18, 200, 200, 200, 255,
                                                 0, 0, 0, kiv::gui::hover::POS(1));
    hover_locked = kiv::make_value<HoverComponent>(this->mod, "施錠中", 18, 200, 200, 200, 255, 0,
                                                   0, 0, kiv::gui::hover::POS(1));
}

JournalDeleteHeaderActionComponent::JournalDeleteHeaderActionComponent(
    const JournalDeleteHeaderActionComponent& other) = default;
JournalDeleteHeaderActionComponent& JournalDeleteHeaderActionComponent::operator=(
    const JournalDeleteHeaderActionComponent& other) = default;
JournalDeleteHeaderActionComponent::~JournalDeleteHeaderActionComponent() = default;

void JournalDeleteHeaderActionComponent::configure() {
    // The dialog is appended to the component itself, not inside the box, so it is not clipped to
    // the button.
    append_child(dialog.get());
    append_child(box.get());
    box->append_child(icon.get());
    // Read on each configure, so the look follows the lock flag as it stands at that moment.
    if (mod.store->locked.load()) {
        box->append_child(lock_badge.get());
        box->append_child(hover_locked.get());
    } else {
        box->append_child(click.get());
        box->append_child(hover_open.get());
    }
}
