/*
 * Builds a FormTitledRow and a text field that fills its lower line, then joins them in configure.
 */
#include "gui/components/molecules/form/form_text_component.hpp"

#include "gui/components/molecules/form/form_layout.hpp"

// The height check runs first, because the row is declared before the field. The title line takes
// the row colour, and the input line takes the field colour so the field's box and its line match.
// For s = 24 each line is 32 high and h must be at least 64. The field starts empty and centred.
FormTextComponent::FormTextComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, kiv::gui::box::POS pos, std::string title, unsigned s, unsigned char title_r,
    unsigned char title_g, unsigned char title_b, unsigned char field_r, unsigned char field_g,
    unsigned char field_b, unsigned char field_a, unsigned char field_text_r,
    unsigned char field_text_g, unsigned char field_text_b, bool editable)
    : Component(mod, false),
      row(this->mod, w, h, r, g, b, a, pos, std::move(title), s, title_r, title_g, title_b,
          FormTitledRow::Fill{r, g, b, a}, FormTitledRow::Fill{field_r, field_g, field_b, field_a},
          kiv::gui::form::TITLED_ROW_TOO_LOW),
      input_text(std::make_unique<BoxTextComponent>(
          this->mod, w, kiv::gui::form::row_height(s), field_r, field_g, field_b, field_a,
          kiv::gui::box::CENTER, editable, "", s, field_text_r, field_text_g, field_text_b)) {}

FormTextComponent::FormTextComponent(const FormTextComponent& other) = default;

FormTextComponent& FormTextComponent::operator=(const FormTextComponent& other) = default;

FormTextComponent::~FormTextComponent() = default;

// The field goes into the input line that attach returns.
void FormTextComponent::configure() {
    row.attach(*this).append_child(input_text.get());
}
