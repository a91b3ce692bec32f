#pragma once
// A titled form row whose lower line is a single-line text field. The owner reads what
// was typed, and writes what the field shows, through `get_text()->text`.
#include <cstddef>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_pos.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/form/form_titled_row.hpp"
#include "utils/value_ptr.hpp"

class FormTextComponent : public Component {
  public:
    // Fails "[FORM] form_height < title_c_size + text_c_size * 4 / 3" when h is below the
    // two lines (s * 8 / 3). With `editable` false the field takes no typing.
    FormTextComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g,
                      unsigned char b, unsigned char a, kiv::gui::box::POS pos, std::string title,
                      unsigned s, unsigned char title_r, unsigned char title_g,
                      unsigned char title_b, unsigned char field_r, unsigned char field_g,
                      unsigned char field_b, unsigned char field_a, unsigned char field_text_r,
                      unsigned char field_text_g, unsigned char field_text_b, bool editable = true);
    FormTextComponent(const FormTextComponent& other);
    FormTextComponent& operator=(const FormTextComponent& other);
    ~FormTextComponent() override;

    void configure() override;

    kiv::gui::Text<std::nullptr_t>* get_text() const { return input_text->get_text(); }

  private:
    FormTitledRow row;
    kiv::value_ptr<BoxTextComponent> input_text;
};
