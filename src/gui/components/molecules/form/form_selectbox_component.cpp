/*
 * Pairs a FormTitledRow with a SelectBoxComponent. The constructor sizes the select box to the
 * row's lower line, and configure hangs the row under this component with the select box inside
 * its input line.
 */
#include "gui/components/molecules/form/form_selectbox_component.hpp"

#include "gui/components/molecules/form/form_layout.hpp"
#include "gui/theme.hpp"

using kiv::gui::low_byte;

FormSelectboxComponent::FormSelectboxComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, kiv::gui::box::POS pos, std::string title, unsigned s, unsigned char title_r,
    unsigned char title_g, unsigned char title_b, unsigned box_r, unsigned box_g, unsigned box_b,
    unsigned box_a, kiv::gui::box::POS box_pos, unsigned box_text_r, unsigned box_text_g,
    unsigned box_text_b, unsigned char list_r, unsigned char list_g, unsigned char list_b,
    unsigned char list_a, std::string key, std::map<unsigned, std::string> options,
    std::pair<unsigned, std::string> selection, std::function<void(unsigned)> on_select)
    : Component(mod, false),
      row(this->mod, w, h, r, g, b, a, pos, std::move(title), s, title_r, title_g, title_b,
          FormTitledRow::Fill{r, g, b, a}, FormTitledRow::Fill{0, 0, 0, 0}, std::nullopt),
      select_box(std::make_unique<SelectBoxComponent>(
          this->mod, w, kiv::gui::form::row_height(s), low_byte(box_r), low_byte(box_g),
          low_byte(box_b), low_byte(box_a), box_pos, s, low_byte(box_text_r), low_byte(box_text_g),
          low_byte(box_text_b), list_r, list_g, list_b, list_a, std::move(key), std::move(options),
          std::move(selection), std::move(on_select))) {}

FormSelectboxComponent::FormSelectboxComponent(const FormSelectboxComponent& other) = default;

FormSelectboxComponent& FormSelectboxComponent::operator=(const FormSelectboxComponent& other) =
    default;

FormSelectboxComponent::~FormSelectboxComponent() = default;

// attach returns the input line; the select box only becomes part of the tree here.
void FormSelectboxComponent::configure() {
    row.attach(*this).append_child(select_box.get());
}
