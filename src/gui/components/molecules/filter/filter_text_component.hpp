#pragma once
// A text form row with the filter button to its right: a click on the button hands the
// field's current text to the owner's filter callback (also when it is empty). The row is
// centred in its parent and its field is always editable.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/filter/filter_button.hpp"
#include "gui/components/molecules/form/form_text_component.hpp"
#include "utils/value_ptr.hpp"

class FilterTextComponent : public Component {
  public:
    // Fails like FormTextComponent when h is too low, and
    // "[FILTER] form_width <= text_c_size * 4 / 3" when w leaves no room beside the button.
    FilterTextComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g,
                        unsigned char b, unsigned char a, std::string title, unsigned s,
                        unsigned char title_r, unsigned char title_g, unsigned char title_b,
                        unsigned char field_r, unsigned char field_g, unsigned char field_b,
                        unsigned char field_a, unsigned char field_text_r,
                        unsigned char field_text_g, unsigned char field_text_b,
                        std::function<void(std::string)> on_filter);
    FilterTextComponent(const FilterTextComponent& other);
    FilterTextComponent& operator=(const FilterTextComponent& other);
    ~FilterTextComponent() override;

    void configure() override;

    kiv::gui::Text<std::nullptr_t>* get_text() const { return form_text->get_text(); }
    // Tints the filter picture.
    void set_color(unsigned char r, unsigned char g, unsigned char b) { button.set_color(r, g, b); }

  private:
    kiv::value_ptr<BoxComponent> frame_box;
    kiv::value_ptr<FormTextComponent> form_text;
    FilterButton button;
};
