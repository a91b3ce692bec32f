#pragma once
// The on/off input of a form: a titled row whose lower line shows "on.png" while the
// value is true and "off.png" while it is false, with the tooltip "TRUE" or "FALSE" to its
// right. A click on the picture flips the value and tells the owner the new one.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box/box_pos.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/form/form_titled_row.hpp"
#include "utils/value_ptr.hpp"

class FormCheckboxComponent : public Component {
  public:
    // A click: flips the value, then tells the owner the new one.
    struct CheckEvent {
        bool* state;
        std::function<void(bool)> on_change;
        void operator()() const {
            *state = !*state;
            on_change(*state);
        }
    };

    // Fails "[FORM] form_height < form_c_size * 4 /3 + text_c_size * 4 / 3" when h is below
    // the two lines (s * 8 / 3). icon_r, icon_g, icon_b tint both pictures. The picture is
    // centred in its line, or in the first `picture_w` pixels of it: a row made wider than its
    // picture's place to hold a long title keeps the picture where a narrow row shows it.
    FormCheckboxComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                          unsigned char g, unsigned char b, unsigned char a, kiv::gui::box::POS pos,
                          std::string title, unsigned s, unsigned char title_r,
                          unsigned char title_g, unsigned char title_b, bool initial,
                          unsigned char icon_r, unsigned char icon_g, unsigned char icon_b,
                          std::function<void(bool)> on_change,
                          std::optional<unsigned> picture_w = std::nullopt);
    FormCheckboxComponent(const FormCheckboxComponent& other);
    FormCheckboxComponent& operator=(const FormCheckboxComponent& other);
    ~FormCheckboxComponent() override;

    void configure() override;

    // The shared value; an owner's write shows at the next frame, without a callback.
    bool* get_state() const { return state.get(); }
    // Repaints the row once after each change of the value; returns the value.
    bool sync_state();

  private:
    FormTitledRow row;
    // the picture's place at the left of the input line, when it is narrower than the row
    kiv::value_ptr<BoxComponent> picture_box;
    kiv::value_ptr<BoxImageComponent> on_image;
    kiv::value_ptr<ClickComponent> on_click;
    kiv::value_ptr<HoverComponent> on_hover;
    kiv::value_ptr<BoxImageComponent> off_image;
    kiv::value_ptr<ClickComponent> off_click;
    kiv::value_ptr<HoverComponent> off_hover;
    std::shared_ptr<bool> state;
    bool shown_state;
};
