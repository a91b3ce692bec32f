/*
 * Combines an image anchor, a shared drop-down and a click area into a select icon, wired like the
 * select box but with no label. The drop-down gets no text to write, so a row click changes only
 * the shared selection and the store. configure attaches the click area and the icon, hangs the
 * list under the icon while it is open, and recaptures the icon when the selection changed.
 */
#include "gui/components/molecules/select/select_icon_component.hpp"

// Passing null text makes row clicks skip the label update.
SelectIconComponent::SelectIconComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, kiv::gui::box::POS position, std::string file, unsigned text_c_size,
    unsigned char text_r, unsigned char text_g, unsigned char text_b, unsigned list_width,
    unsigned char list_r, unsigned char list_g, unsigned char list_b, unsigned char list_a,
    std::string key, std::map<unsigned, std::string> options, Selection selection,
    std::function<void(unsigned)> callback)
    : Component(mod, false),
      icon(std::make_unique<BoxImageComponent>(this->mod, w, h, r, g, b, a, position,
                                               std::move(file))),
      // The list opens right under the icon, one text line per row.
      drop_down(this->mod, std::move(key), options, std::move(selection), std::move(callback),
                SelectDropDown::ListLook{static_cast<int>(h), list_width, text_c_size, position,
                                         text_c_size, text_r, text_g, text_b, list_r, list_g,
                                         list_b, list_a},
                nullptr),
      click(std::make_unique<ClickComponent>(this->mod, drop_down.anchor_click_event())) {}

SelectIconComponent::SelectIconComponent(const SelectIconComponent& other) = default;

SelectIconComponent& SelectIconComponent::operator=(const SelectIconComponent& other) = default;

SelectIconComponent::~SelectIconComponent() = default;

// The icon is attached before attach_if_open, which needs the anchor in place for this frame.
void SelectIconComponent::configure() {
    append_child(click.get());
    click->append_child(icon.get());
    drop_down.attach_if_open(*icon);
    sync_selection();
}

std::list<ChildGenerator> SelectIconComponent::create_items(
    const std::map<unsigned, std::string>& options, const SelectDropDown::ListLook& look) const {
    // Null text: the rows update no label when clicked.
    return drop_down.create_items(mod, options, look, nullptr);
}

// Only the shared pair changes; the next sync_selection sees it and recaptures the icon.
void SelectIconComponent::set_selection(Selection selection) {
    *drop_down.get_state() = selection;
}

void SelectIconComponent::sync_selection() {
    // Recaptures the icon once for each selection change this copy has not yet shown.
    if (drop_down.take_change()) icon->recapture();
}
