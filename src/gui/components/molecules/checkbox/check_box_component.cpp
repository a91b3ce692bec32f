/*
 * Builds a box holding a click area that wraps the empty-box picture, plus a separate tick
 * picture; both are squares of the smaller side. The click handler holds a raw pointer to the bool
 * shared by all copies and flips it. configure attaches the tick only while that bool is true,
 * then calls sync_state, which recaptures the box when the state differs from what was last
 * painted.
 */
#include "gui/components/molecules/checkbox/check_box_component.hpp"

#include <algorithm>

CheckBoxComponent::CheckBoxComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                                     unsigned char g, unsigned char b, unsigned char a,
                                     kiv::gui::box::POS position, unsigned char icon_r,
                                     unsigned char icon_g, unsigned char icon_b, bool initial,
                                     std::function<void(bool)> callback)
    : Component(mod, false), state(std::make_shared<bool>(initial)), last_seen(initial) {
    box = std::make_unique<BoxComponent>(this->mod, w, h, r, g, b, a, position);
    // A 30 x 20 box gives 20 x 20 pictures, centred in it.
    const unsigned side = std::min(w, h);
    BoxImageComponent box_image_checkbox(this->mod, side, side, r, g, b, a, kiv::gui::box::CENTER,
                                         "checkbox.png");
    box_image_checkbox.set_color(icon_r, icon_g, icon_b);
    // CheckEvent gets only the raw pointer; the shared_ptr in state keeps the bool alive while any
    // copy of this check box lives.
    click_item = std::make_unique<ClickItemComponent>(this->mod,
                                                      CheckEvent{state.get(), std::move(callback)},
                                                      ChildGenerator(box_image_checkbox));
    // The tick's own rectangle uses alpha 64, not the box's a.
    check_mark = std::make_unique<BoxImageComponent>(this->mod, side, side, r, g, b, 64,
                                                     kiv::gui::box::CENTER, "checkmark.png");
    check_mark->set_color(icon_r, icon_g, icon_b);
}

CheckBoxComponent::CheckBoxComponent(const CheckBoxComponent& other) = default;

// The state this copy last painted stays its own, so the next sync still repaints when
// the adopted state differs from it.
CheckBoxComponent& CheckBoxComponent::operator=(const CheckBoxComponent& other) {
    if (this == &other) return *this;
    Component::operator=(other);
    box = other.box;
    click_item = other.click_item;
    check_mark = other.check_mark;
    state = other.state;
    return *this;
}

CheckBoxComponent::~CheckBoxComponent() = default;

void CheckBoxComponent::configure() {
    append_child(box.get());
    box->append_child(click_item.get());
    if (*state) box->append_child(check_mark.get());
    sync_state();
}

void CheckBoxComponent::sync_state() {
    // Recaptures only when the state changed since the last paint, whether a click or an owner's
    // write caused the change.
    if (last_seen == *state) return;
    box->recapture();
    last_seen = *state;
}
