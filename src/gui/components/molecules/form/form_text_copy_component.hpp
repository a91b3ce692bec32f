#pragma once
// A titled form row whose lower line is a text field with a "copy.png" button before it: a
// click on the button replaces the field's text with the text of another field, named when
// the row is built (the credit amount takes the debit amount, so a balanced entry needs its
// amount typed once). The text is copied as it stands; nothing checks it.
#include <cstddef>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box/box_pos.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/component.hpp"
#include "gui/view/text.hpp"
#include "utils/value_ptr.hpp"

class FormTextCopyComponent : public Component {
  public:
    // Fails "[FORM] form_height < title_c_size + text_c_size * 4 / 3" when height is below
    // the two lines (text_size * 8 / 3). `source` must outlive the row and its copies.
    FormTextCopyComponent(kiv::gui::MOD mod, unsigned width, unsigned height, unsigned char r,
                          unsigned char g, unsigned char b, unsigned char a, kiv::gui::box::POS pos,
                          std::string title, unsigned text_size, unsigned char title_r,
                          unsigned char title_g, unsigned char title_b, unsigned char input_r,
                          unsigned char input_g, unsigned char input_b, unsigned char input_a,
                          unsigned char text_r, unsigned char text_g, unsigned char text_b,
                          kiv::gui::Text<std::nullptr_t>* source);
    // Copies share the field's text; the button of any copy writes into it.
    FormTextCopyComponent(const FormTextCopyComponent& other);
    FormTextCopyComponent& operator=(const FormTextCopyComponent& other);
    ~FormTextCopyComponent() override;

    // box -> (title line -> title, text line -> (field, button -> click area))
    void configure() override;

    kiv::gui::Text<std::nullptr_t>* get_text() const { return input_text->get_text(); }
    // Tints the copy icon.
    void set_color(unsigned char r, unsigned char g, unsigned char b) {
        copy_button->set_color(r, g, b);
    }

  private:
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<BoxComponent> title_box;
    kiv::value_ptr<BoxComponent> input_box;
    kiv::value_ptr<BoxTextComponent> title_text;
    kiv::value_ptr<BoxTextComponent> input_text;
    kiv::value_ptr<BoxImageComponent> copy_button;
    kiv::value_ptr<ClickComponent> click;
    kiv::gui::Text<std::nullptr_t>* source;
};
