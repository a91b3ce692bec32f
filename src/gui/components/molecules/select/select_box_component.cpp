/*
 * Combines a label box, a shared drop-down and a click area into a select box. Clicking the area
 * runs the drop-down's anchor event, which toggles this list in the store. configure attaches the
 * click area and the label box, hangs the list under the label box while the store marks it open,
 * then refreshes the label. The label text is written at construction, by set_selection, by
 * sync_selection, and by a row click through the text pointer handed to the drop-down.
 */
#include "gui/components/molecules/select/select_box_component.hpp"

#include "assert/assert.hpp"

SelectBoxComponent::SelectBoxComponent(kiv::gui::MOD mod, unsigned width, unsigned box_height,
                                       unsigned char r, unsigned char g, unsigned char b,
                                       unsigned char a, kiv::gui::box::POS position,
                                       unsigned text_c_size, unsigned char text_r,
                                       unsigned char text_g, unsigned char text_b,
                                       unsigned char list_r, unsigned char list_g,
                                       unsigned char list_b, unsigned char list_a, std::string key,
                                       std::map<unsigned, std::string> options, Selection selection,
                                       std::function<void(unsigned)> callback)
    : Component(mod, false),
      box_text([&] {
          // The check runs inside the first member's initializer, so it fails before anything is
          // built: box_height 20 with text_c_size 20 is rejected.
          kiv::assert::check_boolean(box_height > text_c_size,
                                     "[SELECT BOX] box_height <= text_c_size");
          // drop_down and click are built from box_text and drop_down after this, which relies on
          // the members being declared as box_text, drop_down, click.
          return std::make_unique<BoxTextComponent>(this->mod, width, box_height, r, g, b, a,
                                                    position, false, selection.second, text_c_size,
                                                    text_r, text_g, text_b);
      }()),
      // The list opens right under the label line, one label line per row.
      drop_down(this->mod, std::move(key), options, std::move(selection), std::move(callback),
                SelectDropDown::ListLook{static_cast<int>(box_text->get_text_height()), width,
                                         box_text->get_text_height(), position, text_c_size, text_r,
                                         text_g, text_b, list_r, list_g, list_b, list_a},
                box_text->get_text()),
      click(std::make_unique<ClickComponent>(this->mod, drop_down.anchor_click_event())) {
    // Reads the label back from the drop-down, which swaps in the option's own label: selection
    // {2, ""} with option 2 labelled "High" shows "High".
    box_text->get_text()->text = drop_down.get_state()->second;
}

SelectBoxComponent::SelectBoxComponent(const SelectBoxComponent& other) = default;

SelectBoxComponent& SelectBoxComponent::operator=(const SelectBoxComponent& other) = default;

SelectBoxComponent::~SelectBoxComponent() = default;

void SelectBoxComponent::configure() {
    // The label box is attached before attach_if_open, which needs its anchor in place for this
    // frame.
    append_child(click.get());
    click->append_child(box_text.get());
    drop_down.attach_if_open(*box_text);
    // Runs every frame, but recaptures only when the shared selection changed since this copy last
    // showed it.
    sync_selection();
}

std::list<ChildGenerator> SelectBoxComponent::create_items(
    const std::map<unsigned, std::string>& options, const SelectDropDown::ListLook& look) const {
    // Passing the label's text lets a row click update the label at once, before the next sync.
    return drop_down.create_items(mod, options, look, box_text->get_text());
}

// Writes the label without recapturing; the next sync_selection still sees the new pair and
// recaptures.
void SelectBoxComponent::set_selection(Selection selection) {
    *drop_down.get_state() = selection;
    box_text->get_text()->text = selection.second;
}

void SelectBoxComponent::sync_selection() {
    if (!drop_down.take_change()) return;
    box_text->get_text()->text = drop_down.get_state()->second;
    // Recaptures so the label box is drawn again with its new text.
    box_text->recapture();
}
