#pragma once
// A titled form row whose lower line is a select box. The owner is told the key of each
// option picked and can read the current (key, label) through `get_state`.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "gui/components/atoms/box/box_pos.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/form/form_titled_row.hpp"
#include "gui/components/molecules/select/select_box_component.hpp"
#include "utils/value_ptr.hpp"

class FormSelectboxComponent : public Component {
  public:
    // Fails the bare "[CHECK BOOLEAN] FALSE" when h is below the two lines (s * 8 / 3).
    // The select box's colours are taken as 32-bit values and used by their low 8 bits.
    FormSelectboxComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                           unsigned char g, unsigned char b, unsigned char a,
                           kiv::gui::box::POS pos, std::string title, unsigned s,
                           unsigned char title_r, unsigned char title_g, unsigned char title_b,
                           unsigned box_r, unsigned box_g, unsigned box_b, unsigned box_a,
                           kiv::gui::box::POS box_pos, unsigned box_text_r, unsigned box_text_g,
                           unsigned box_text_b, unsigned char list_r, unsigned char list_g,
                           unsigned char list_b, unsigned char list_a, std::string key,
                           std::map<unsigned, std::string> options,
                           std::pair<unsigned, std::string> selection,
                           std::function<void(unsigned)> on_select);
    FormSelectboxComponent(const FormSelectboxComponent& other);
    FormSelectboxComponent& operator=(const FormSelectboxComponent& other);
    ~FormSelectboxComponent() override;

    void configure() override;

    std::pair<unsigned, std::string>* get_state() const { return select_box->get_state(); }

  private:
    FormTitledRow row;
    kiv::value_ptr<SelectBoxComponent> select_box;
};
