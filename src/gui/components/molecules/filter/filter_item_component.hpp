#pragma once
// A titled form row with the filter button to its right: a click on the button calls the
// owner's filter callback, which reads its condition from the item. The row is centred in
// its parent.
#include <functional>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/filter/filter_button.hpp"
#include "gui/components/molecules/form/form_item_component.hpp"
#include "utils/value_ptr.hpp"

class FilterItemComponent : public Component {
  public:
    // Fails like FormItemComponent when h is too low, and
    // "[FILTER] form_width <= text_c_size * 4 / 3" when w leaves no room beside the button.
    FilterItemComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g,
                        unsigned char b, unsigned char a, std::string title, unsigned s,
                        unsigned char title_r, unsigned char title_g, unsigned char title_b,
                        unsigned char icon_r, unsigned char icon_g, unsigned char icon_b,
                        unsigned char icon_a, ChildGenerator item, std::function<void()> on_filter);
    FilterItemComponent(const FilterItemComponent& other);
    FilterItemComponent& operator=(const FilterItemComponent& other);
    ~FilterItemComponent() override;

    void configure() override;
    // Tints the filter picture.
    void set_color(unsigned char r, unsigned char g, unsigned char b) { button.set_color(r, g, b); }

  private:
    kiv::value_ptr<BoxComponent> frame_box;
    kiv::value_ptr<FormItemComponent> form_item;
    FilterButton button;
};
