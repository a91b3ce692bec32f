/*
 * Lays out a select box and its filter button in a centred frame box, and wires the button to read
 * the select box's selection at the click. The constructor checks the height and the width before
 * any part is built. It gives the select box the width left beside the button, which is one row
 * height wide, and an empty change callback, so that picking an option never filters. configure
 * then nests the select box and the button's parts under the frame box.
 */
#include "gui/components/molecules/filter/filter_selectbox_component.hpp"

#include "gui/components/molecules/form/form_layout.hpp"
#include "gui/theme.hpp"

namespace {
using kiv::gui::low_byte;

// Hands the key of the selection as it stands at the click.
std::function<void()> filter_with_key(std::pair<unsigned, std::string>* selection,
                                      std::function<void(unsigned)> on_filter) {
    // `selection->first` is read only when the button fires, so a pick made after construction is
    // what gets handed on.
    return [selection, on_filter = std::move(on_filter)] { on_filter(selection->first); };
}
}  // namespace

FilterSelectboxComponent::FilterSelectboxComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, std::string title, unsigned s, unsigned char title_r, unsigned char title_g,
    unsigned char title_b, unsigned box_r, unsigned box_g, unsigned box_b, unsigned box_a,
    unsigned box_text_r, unsigned box_text_g, unsigned box_text_b, unsigned char list_r,
    unsigned char list_g, unsigned char list_b, unsigned char list_a, std::string key,
    std::map<unsigned, std::string> options, std::pair<unsigned, std::string> selection,
    std::function<void(unsigned)> on_filter)
    : Component(mod, false),
      frame_box(
          (kiv::gui::form::check_row_height(h, s), kiv::gui::form::check_button_width(w, s),
           std::make_unique<BoxComponent>(this->mod, w, h, r, g, b, a, kiv::gui::box::CENTER))),
      form_selectbox(std::make_unique<FormSelectboxComponent>(
          this->mod, w - kiv::gui::form::row_height(s), h, r, g, b, a, kiv::gui::box::BOTTOM_LEFT,
          std::move(title), s, title_r, title_g, title_b, box_r, box_g, box_b, box_a,
          kiv::gui::box::BOTTOM_LEFT, box_text_r, box_text_g, box_text_b, list_r, list_g, list_b,
          list_a, std::move(key), std::move(options), std::move(selection), [](unsigned) {})),
      button(this->mod, kiv::gui::form::row_height(s), low_byte(box_r), low_byte(box_g),
             low_byte(box_b), low_byte(box_a),
             filter_with_key(form_selectbox->get_state(), std::move(on_filter))) {}

FilterSelectboxComponent::FilterSelectboxComponent(const FilterSelectboxComponent& other) = default;

FilterSelectboxComponent& FilterSelectboxComponent::operator=(
    const FilterSelectboxComponent& other) = default;

FilterSelectboxComponent::~FilterSelectboxComponent() = default;

void FilterSelectboxComponent::configure() {
    append_child(frame_box.get());
    frame_box->append_child(form_selectbox.get());
    // The button attaches its parts to the frame box after the select box has been appended.
    button.attach(*frame_box);
}
