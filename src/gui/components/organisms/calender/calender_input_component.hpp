#pragma once
// The date field of forms, filters and editable table rows: an editable text showing a
// date as "YYYY-MM-DD" and, at its right end, a calendar button that opens the owner's
// calendar picker. A day picked there is written into the text. The owner reads the value
// from `get_text()->text`; it does not own the picker but passes in the picker's factory.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/organisms/calender/calender_picker_window_component.hpp"
#include "utils/value_ptr.hpp"

class CalenderInputComponent : public Component {
  public:
    // The field is always centred in its parent, whatever `pos` says. `w` must leave room
    // for the button: w >= size ("[CALENDER INPUT] w < size" otherwise).
    CalenderInputComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                           unsigned char g, unsigned char b, unsigned char a,
                           kiv::gui::box::POS pos, std::chrono::year_month_day date, unsigned size,
                           unsigned char tr, unsigned char tg, unsigned char tb,
                           CalenderPickerWindowComponent::Factory factory);
    CalenderInputComponent(const CalenderInputComponent& other);
    CalenderInputComponent& operator=(const CalenderInputComponent& other);
    ~CalenderInputComponent() override;

    void configure() override;

    kiv::gui::Text<std::nullptr_t>* get_text() const { return text->get_text(); }
    // The same text, shared: for an action that may outlive the input.
    std::shared_ptr<kiv::gui::Text<std::nullptr_t>> share_text() const {
        return text->share_text();
    }
    // Tints the calendar picture.
    void set_color(unsigned char r, unsigned char g, unsigned char b) { icon->set_color(r, g, b); }

    static std::string format_date(std::chrono::year_month_day date);

  private:
    void check_capture();

    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<BoxTextComponent> text;
    kiv::value_ptr<BoxImageComponent> icon;
    kiv::value_ptr<ClickComponent> click;
    kiv::value_ptr<HoverComponent> hover;
    std::string date_text;
    // Alive while any copy of this input is: the picker may hold this input's date
    // callback after the input is gone, and must then write nowhere.
    std::shared_ptr<bool> alive;
};
