#pragma once
// A titled form row: the title on the upper line, any item (a date input, a picker input)
// on the lower line. Both lines are a text size x 4 / 3 high, pinned to the top and the
// bottom of the row.
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_pos.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/form/form_titled_row.hpp"

class FormItemComponent : public Component {
  public:
    // Fails "[FORM] form_height < title_c_size + text_c_size * 4 / 3" when h is below the
    // two lines (s * 8 / 3).
    FormItemComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g,
                      unsigned char b, unsigned char a, kiv::gui::box::POS pos, std::string title,
                      unsigned s, unsigned char title_r, unsigned char title_g,
                      unsigned char title_b, ChildGenerator item);
    FormItemComponent(const FormItemComponent& other);
    FormItemComponent& operator=(const FormItemComponent& other);
    ~FormItemComponent() override;

    void configure() override;

  private:
    FormTitledRow row;
    ChildGenerator item;
};
