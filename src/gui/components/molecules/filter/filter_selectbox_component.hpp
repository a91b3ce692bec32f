#pragma once
// A select-box form row with the filter button to its right. Picking an option only
// changes the selection; a click on the button hands the key of the current selection to
// the owner's filter callback (the initial selection's key when nothing was picked). The
// row is centred in its parent, the select box sits at the bottom left of its line.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/filter/filter_button.hpp"
#include "gui/components/molecules/form/form_selectbox_component.hpp"
#include "utils/value_ptr.hpp"

class FilterSelectboxComponent : public Component {
  public:
    // Fails the bare "[CHECK BOOLEAN] FALSE" when h is too low, and
    // "[FILTER] form_width <= text_c_size * 4 / 3" when w leaves no room beside the button.
    FilterSelectboxComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                             unsigned char g, unsigned char b, unsigned char a, std::string title,
                             unsigned s, unsigned char title_r, unsigned char title_g,
                             unsigned char title_b, unsigned box_r, unsigned box_g, unsigned box_b,
                             unsigned box_a, unsigned box_text_r, unsigned box_text_g,
                             unsigned box_text_b, unsigned char list_r, unsigned char list_g,
                             unsigned char list_b, unsigned char list_a, std::string key,
                             std::map<unsigned, std::string> options,
                             std::pair<unsigned, std::string> selection,
                             std::function<void(unsigned)> on_filter);
    FilterSelectboxComponent(const FilterSelectboxComponent& other);
    FilterSelectboxComponent& operator=(const FilterSelectboxComponent& other);
    ~FilterSelectboxComponent() override;

    void configure() override;

    std::pair<unsigned, std::string>* get_state() const { return form_selectbox->get_state(); }
    // Tints the filter picture.
    void set_color(unsigned char r, unsigned char g, unsigned char b) { button.set_color(r, g, b); }

  private:
    kiv::value_ptr<BoxComponent> frame_box;
    kiv::value_ptr<FormSelectboxComponent> form_selectbox;
    FilterButton button;
};
