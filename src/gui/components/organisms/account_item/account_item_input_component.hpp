#pragma once
// The input row of an account code: an editable field holding the code and, at its right
// end, the "account_item.png" button (tooltip "科目") that opens and closes the owner's
// account-item picker. Choosing an item there writes its code into the field and its name
// into a text view the owner supplies; the user may also type a code by hand. The owner
// reads the code through get_text()->text:
//
//   kiv::gui::Text<std::nullptr_t>* name = name_label.get_text();   // the owner's view
//   AccountItemInputComponent input(mod, 200, 30, 255, 255, 255, 255, kiv::gui::box::CENTER,
//       "", name, 22, 0, 0, 0, picker.account_item_picker());
//
// The name view must live as long as the input (the owner keeps both); the picker may hold
// this input's callback longer, and then writes nowhere.
#include <cstddef>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "gui/view/text.hpp"
#include "utils/value_ptr.hpp"

class AccountItemInputComponent : public Component {
  public:
    // w x h in (r, g, b, a), always centred in its parent (`pos` is not read); `text` the
    // field's first text; `size` the field's text size and the button's edge (w must exceed
    // it: "[ACCOUNT ITEM INPUT] w <= size" otherwise); (text_r, text_g, text_b) the field's
    // text colour; `picker` the owner's picker's account_item_picker().
    AccountItemInputComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                              unsigned char g, unsigned char b, unsigned char a,
                              kiv::gui::box::POS pos, std::string text,
                              kiv::gui::Text<std::nullptr_t>* name_view, unsigned size,
                              unsigned char text_r, unsigned char text_g, unsigned char text_b,
                              AccountItemPickerWindowComponent::Factory picker);
    // Copies show the same field and open the same picker with the same callback.
    AccountItemInputComponent(const AccountItemInputComponent& other);
    AccountItemInputComponent& operator=(const AccountItemInputComponent& other);
    ~AccountItemInputComponent() override;

    // box -> (field, button -> (click area, tooltip))
    void configure() override;

    kiv::gui::Text<std::nullptr_t>* get_text() const { return text_box->get_text(); }
    // The same text, shared: for an action that may outlive the input.
    std::shared_ptr<kiv::gui::Text<std::nullptr_t>> share_text() const {
        return text_box->share_text();
    }

  private:
    void check_capture();

    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<BoxTextComponent> text_box;
    kiv::value_ptr<BoxImageComponent> picker_button;
    kiv::value_ptr<ClickComponent> button_click;
    kiv::value_ptr<HoverComponent> button_hover;
    // What the field showed when last drawn into an enclosing capture.
    std::string shown_text;
    // Alive while any copy of this input is.
    std::shared_ptr<bool> alive;
};
