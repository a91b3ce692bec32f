/*
 * Builds the new-fiscal-year header action and the guarded request that its confirmation runs. The
 * constructor turns the confirmation dialog's factory, given the Renewal functor and the year
 * question, into the click action of the icon. configure attaches either the clickable icon with
 * its tooltip or the faded locked badge, choosing by the store's state at that frame. Renewal
 * checks timing and busy state first, then the lock, and only then suspends its timer and posts
 * the request to the I/O loop.
 */
#include "gui/components/molecules/compile/renewal_header_action_component.hpp"

#include "gui/components/molecules/system/system_tooltip.hpp"
#include "store/store.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/ready_to_post.hpp"
#include "web/request/renewal_request.hpp"

namespace {

using kiv::gui::box::CENTER;

// One name for both refusal paths, so a rate, busy or lock refusal is reported under the same tag.
constexpr const char* tag = "RENEWAL YEAR";

}  // namespace

void RenewalHeaderActionComponent::Renewal::operator()() {
    if (!kiv::web::ready_to_post(mod, timer, tag)) return;
    if (mod.store->locked) {
        kiv::web::callback::pplx::AlertCallback{mod}.locked(tag);
        return;
    }
    // The timer is suspended before the request is built from it, so the request receives a timer
    // already in that state.
    timer.suspend();
    mod.io_loop->post(kiv::web::request::renewal(mod, timer));
}

RenewalHeaderActionComponent::RenewalHeaderActionComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, unsigned w2, unsigned h2, unsigned char r2, unsigned char g2, unsigned char b2,
    unsigned char a2, kiv::gui::box::POS pos)
    : Component(mod, false), renewal{Timer(), mod} {
    dialog = std::make_unique<DialogConfirmWindowComponent>(mod);
    // The year is read once, here: with year 2024 the question is "2024年度資料を作成しますか？", and a later
    // change of the store's year does not reach this action's question.
    const std::string question =
        std::to_string(mod.store->year.load()) + "年度資料を作成しますか？";
    // A click only opens the dialog with this question; Renewal runs when "実行" is pressed.
    click = std::make_unique<ClickComponent>(mod, dialog->confirm()(renewal, question));
    box = std::make_unique<BoxComponent>(mod, w, h, r, g, b, a, CENTER);
    icon = std::make_unique<BoxImageComponent>(mod, w, h, r, g, b, a, CENTER, w2, h2, r2, g2, b2,
                                               a2, pos, "renewal.png");
    // The badge keeps the box size with half its alpha (a = 200 gives 100) and a half-size picture
    // (w2 = 32 gives 16).
    locked_badge = std::make_unique<BoxImageComponent>(
        mod, w, h, r, g, b, static_cast<unsigned char>(a / 2), CENTER, w2 / 2, h2 / 2, r2, g2, b2,
        0, CENTER, "locked.png");
    label = kiv::gui::system_tooltip(mod, "新年度作成", kiv::gui::hover::BELOW);
    locked_label = kiv::gui::system_tooltip(mod, "施錠中", kiv::gui::hover::BELOW);
}

RenewalHeaderActionComponent::RenewalHeaderActionComponent(
    const RenewalHeaderActionComponent& other) = default;

RenewalHeaderActionComponent& RenewalHeaderActionComponent::operator=(
    const RenewalHeaderActionComponent& other) = default;

RenewalHeaderActionComponent::~RenewalHeaderActionComponent() = default;

void RenewalHeaderActionComponent::configure() {
    // The dialog is attached on every frame whatever the state, since its own configure adds
    // content only while it is open.
    append_child(dialog.get());
    append_child(box.get());
    box->append_child(icon.get());
    // Only an idle, unlocked store gets the click area; any other renewal state, or a lock, leaves
    // no way to start a request from this header.
    if (mod.store->renewal == Store::Renewal::IDLE && !mod.store->locked) {
        box->append_child(label.get());
        box->append_child(click.get());
    } else {
        box->append_child(locked_badge.get());
        box->append_child(locked_label.get());
    }
}
