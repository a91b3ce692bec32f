#include "gui/components/molecules/compile/bulk_update_header_action_component.hpp"

#include "gui/theme.hpp"
#include "store/store.hpp"

namespace {

using kiv::gui::box::CENTER;

}  // namespace

BulkUpdateHeaderActionComponent::BulkUpdateHeaderActionComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, unsigned w2, unsigned h2, unsigned char r2, unsigned char g2, unsigned char b2,
    unsigned char a2, kiv::gui::box::POS pos)
    : Component(mod, false) {
    using kiv::gui::low_byte;
    const kiv::gui::ClassicTheme theme;
    const unsigned T = theme.font_sizes[1];
    const auto tip = theme.action_color;
    const auto tip_text = theme.action_text_color;

    dialog = std::make_unique<DialogConfirmWindowComponent>(mod);
    // the toggle: no throttle, no busy check, no request; the lock lives in the client only
    auto toggle = [mod] { mod.store->locked = !mod.store->locked; };
    click =
        std::make_unique<ClickComponent>(mod, dialog->confirm()(toggle, "施錠←→解錠しますか？"));
    box = std::make_unique<BoxComponent>(mod, w, h, r, g, b, a, CENTER);
    lock_icon = std::make_unique<BoxImageComponent>(mod, w, h, r, g, b, a, CENTER, w2, h2, r2, g2,
                                                    b2, a2, pos, "lock.png");
    unlock_icon = std::make_unique<BoxImageComponent>(mod, w, h, r, g, b, a, CENTER, w2, h2, r2, g2,
                                                      b2, a2, pos, "unlock.png");
    auto tooltip = [&](const char* text) {
        return std::make_unique<HoverComponent>(mod, text, T, low_byte(tip.r), low_byte(tip.g),
                                                low_byte(tip.b), low_byte(tip.a),
                                                low_byte(tip_text.r), low_byte(tip_text.g),
                                                low_byte(tip_text.b), kiv::gui::hover::BELOW);
    };
    unlock_label = tooltip("解錠");
    lock_label = tooltip("施錠");
}

BulkUpdateHeaderActionComponent::BulkUpdateHeaderActionComponent(
    const BulkUpdateHeaderActionComponent& other) = default;

BulkUpdateHeaderActionComponent& BulkUpdateHeaderActionComponent::operator=(
    const BulkUpdateHeaderActionComponent& other) = default;

BulkUpdateHeaderActionComponent::~BulkUpdateHeaderActionComponent() = default;

void BulkUpdateHeaderActionComponent::configure() {
    append_child(dialog.get());
    append_child(box.get());
    box->append_child(click.get());
    if (mod.store->locked) {
        box->append_child(lock_icon.get());
        box->append_child(unlock_label.get());
    } else {
        box->append_child(unlock_icon.get());
        box->append_child(lock_label.get());
    }
}
