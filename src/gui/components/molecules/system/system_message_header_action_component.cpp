/*
 * Builds the header's bell button. The constructor makes every part once: two clicks, a box, a
 * dimming overlay, the bell, the alert mark and a tooltip. Configure then picks which of these
 * hang in the tree, reading the store's alert flag and current page each time it runs. Alert and
 * Bell write only the store's alert flag and page.
 */
#include "gui/components/molecules/system/system_message_header_action_component.hpp"

#include "gui/components/molecules/system/system_tooltip.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

// Clearing the flag means the next configure hangs the bell click and the tooltip instead of the
// alert mark.
void SystemMessageHeaderActionComponent::Alert::operator()() const {
    mod.store->alert = false;
    mod.store->page = kiv::gui::page::SYSTEM_MESSAGE;
}

// Leaves the alert flag as it is.
void SystemMessageHeaderActionComponent::Bell::operator()() const {
    mod.store->page = kiv::gui::page::SYSTEM_MESSAGE;
}

SystemMessageHeaderActionComponent::SystemMessageHeaderActionComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned r, unsigned g, unsigned b, unsigned a,
    unsigned iw, unsigned ih, unsigned ir, unsigned ig, unsigned ib, unsigned ia,
    kiv::gui::box::POS icon_pos, std::function<void()> bell, std::function<void()> alert)
    : Component(mod, false) {
    using kiv::gui::low_byte;
    const kiv::gui::ClassicTheme theme;
    // Colours arrive as unsigned and are cut to bytes with low_byte. The box colour is narrowed
    // once here and reused by the box, the overlay and both images.
    const auto r8 = low_byte(r), g8 = low_byte(g), b8 = low_byte(b);
    bell_click = std::make_unique<ClickComponent>(this->mod, std::move(bell));
    alert_click = std::make_unique<ClickComponent>(this->mod, std::move(alert));
    action_box = std::make_unique<BoxComponent>(this->mod, w, h, r8, g8, b8, low_byte(a),
                                                kiv::gui::box::CENTER);
    // The overlay copies the box's size and colour but with alpha 128, so it half covers the
    // button it lies on.
    page_overlay =
        std::make_unique<BoxComponent>(this->mod, w, h, r8, g8, b8, 128, kiv::gui::box::CENTER);
    bell_icon = std::make_unique<BoxImageComponent>(
        this->mod, w, h, r8, g8, b8, low_byte(a), kiv::gui::box::CENTER, iw, ih, low_byte(ir),
        low_byte(ig), low_byte(ib), low_byte(ia), icon_pos, "bell.png");
    // Both boxes of the mark are transparent: only the dark disc shows, over the bell's
    // right part.
    alert_mark = std::make_unique<BoxImageComponent>(
        this->mod, w * 3 / 4, h * 3 / 4, r8, g8, b8, 0, kiv::gui::box::MIDDLE_RIGHT, iw / 2, ih / 2,
        low_byte(ir), low_byte(ig), low_byte(ib), 0, kiv::gui::box::CENTER, "alert.png");
    // Recolours the mark to the theme's window colour, replacing the icon colour it was built
    // with.
    alert_mark->set_color(low_byte(theme.window_color.r), low_byte(theme.window_color.g),
                          low_byte(theme.window_color.b));
    tooltip = kiv::gui::system_tooltip(this->mod, "通知", kiv::gui::hover::BELOW);
}

SystemMessageHeaderActionComponent::SystemMessageHeaderActionComponent(
    const SystemMessageHeaderActionComponent& other) = default;

SystemMessageHeaderActionComponent& SystemMessageHeaderActionComponent::operator=(
    const SystemMessageHeaderActionComponent& other) = default;

// Drops the parts in the reverse of their declaration order.
SystemMessageHeaderActionComponent::~SystemMessageHeaderActionComponent() {
    tooltip.reset();
    alert_mark.reset();
    bell_icon.reset();
    page_overlay.reset();
    action_box.reset();
    alert_click.reset();
    bell_click.reset();
}

void SystemMessageHeaderActionComponent::configure() {
    append_child(action_box.get());
    action_box->append_child(bell_icon.get());
    // With the alert up, the only click hung is alert_click, with the mark as its child, and the
    // tooltip is left out. Otherwise the bell click and the tooltip are hung instead.
    if (mod.store->alert) {
        action_box->append_child(alert_click.get());
        alert_click->append_child(alert_mark.get());
    } else {
        action_box->append_child(bell_click.get());
        action_box->append_child(tooltip.get());
    }
    // The overlay is appended last, after whichever branch ran.
    if (mod.store->page == kiv::gui::page::SYSTEM_MESSAGE) {
        action_box->append_child(page_overlay.get());
    }
}
