/*
 * Builds a confirm dialog and a click whose action goes through that dialog's confirm with a
 * toggle of the store's locked flag. It also builds both icon and tooltip pairs. configure reads
 * the flag on each call and attaches the matching pair, so the icon follows the flag one frame
 * after it flips.
 */
#include "gui/components/molecules/compile/bulk_update_header_action_component.hpp"

#include "gui/components/molecules/system/system_tooltip.hpp"
#include "store/store.hpp"

namespace {

using kiv::gui::box::CENTER;

}  // namespace

BulkUpdateHeaderActionComponent::BulkUpdateHeaderActionComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, unsigned w2, unsigned h2, unsigned char r2, unsigned char g2, unsigned char b2,
    unsigned char a2, kiv::gui::box::POS pos)
    : Component(mod, false) {
    dialog = std::make_unique<DialogConfirmWindowComponent>(mod);
    // the toggle: no throttle, no busy check, no request; the lock lives in the client only
    auto toggle = [mod] { mod.store->locked = !mod.store->locked; };
    // The click runs what the dialog's confirm returns for this toggle and question, not the
    // toggle itself.
    click =
        std::make_unique<ClickComponent>(mod, dialog->confirm()(toggle, "施錠←→解錠しますか？"));
    box = std::make_unique<BoxComponent>(mod, w, h, r, g, b, a, CENTER);
    lock_icon = std::make_unique<BoxImageComponent>(mod, w, h, r, g, b, a, CENTER, w2, h2, r2, g2,
                                                    b2, a2, pos, "lock.png");
    unlock_icon = std::make_unique<BoxImageComponent>(mod, w, h, r, g, b, a, CENTER, w2, h2, r2, g2,
                                                      b2, a2, pos, "unlock.png");
    unlock_label = kiv::gui::system_tooltip(mod, "解錠", kiv::gui::hover::BELOW);
    lock_label = kiv::gui::system_tooltip(mod, "施錠", kiv::gui::hover::BELOW);
}

BulkUpdateHeaderActionComponent::BulkUpdateHeaderActionComponent(
    const BulkUpdateHeaderActionComponent& other) = default;

BulkUpdateHeaderActionComponent& BulkUpdateHeaderActionComponent::operator=(
    const BulkUpdateHeaderActionComponent& other) = default;

BulkUpdateHeaderActionComponent::~BulkUpdateHeaderActionComponent() = default;

void BulkUpdateHeaderActionComponent::configure() {
    // The dialog is attached on every call, whatever the lock's state.
    append_child(dialog.get());
    append_child(box.get());
    box->append_child(click.get());
    // Locked shows the lock icon with the tooltip "解錠" (what a click would do); unlocked shows the
    // unlock icon with "施錠".
    if (mod.store->locked) {
        box->append_child(lock_icon.get());
        box->append_child(unlock_label.get());
    } else {
        box->append_child(unlock_icon.get());
        box->append_child(lock_label.get());
    }
}
