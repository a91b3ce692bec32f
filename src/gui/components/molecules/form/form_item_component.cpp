/*
 * Puts an item from the caller on the lower line of a FormTitledRow. The title line is filled with
 * the row's colour and the item line is left fully transparent ({0,0,0,0}). configure asks `item`
 * for a new child each time it runs and appends it to the input line that the row returns.
 */
#include "gui/components/molecules/form/form_item_component.hpp"

#include "gui/components/molecules/form/form_layout.hpp"

FormItemComponent::FormItemComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                                     unsigned char g, unsigned char b, unsigned char a,
                                     kiv::gui::box::POS pos, std::string title, unsigned s,
                                     unsigned char title_r, unsigned char title_g,
                                     unsigned char title_b, ChildGenerator item)
    : Component(mod, false),
      row(this->mod, w, h, r, g, b, a, pos, std::move(title), s, title_r, title_g, title_b,
          FormTitledRow::Fill{r, g, b, a}, FormTitledRow::Fill{0, 0, 0, 0},
          kiv::gui::form::TITLED_ROW_TOO_LOW),
      item(std::move(item)) {}

FormItemComponent::FormItemComponent(const FormItemComponent& other) = default;

FormItemComponent& FormItemComponent::operator=(const FormItemComponent& other) = default;

FormItemComponent::~FormItemComponent() = default;

void FormItemComponent::configure() {
    // attach returns the lower line, so the item lands below the title.
    row.attach(*this).append_dom(item());
}
