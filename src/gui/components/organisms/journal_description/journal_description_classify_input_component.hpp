#pragma once
// The input row of a journal description chosen by its classification: a read-only field
// that shows the chosen classification and, to its right, the icon that opens and closes
// the owner's classification picker. A choice in the picker stores the description's id
// (get_id) and shows its classification (get_text).
#include <functional>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class JournalDescriptionClassifyInputComponent : public Component {
  public:
    using Picker = std::function<std::function<void()>(std::function<void(unsigned, std::string)>)>;

    // A row of w x h in (r, g, b, a), always centred in its parent (`pos` is not read); the
    // field is (w - size) x h, or 0 wide when w is not larger than the icon's edge `size`.
    // `id` and `text` are what the input shows until a choice; `picker` is the opener factory
    // of the owner's classification picker.
    JournalDescriptionClassifyInputComponent(kiv::gui::MOD mod, unsigned w, unsigned h,
                                             unsigned char r, unsigned char g, unsigned char b,
                                             unsigned char a, kiv::gui::box::POS pos, unsigned id,
                                             std::string text, unsigned size, unsigned char text_r,
                                             unsigned char text_g, unsigned char text_b,
                                             Picker picker);
    // Shares the field and the chosen id with the other input.
    JournalDescriptionClassifyInputComponent(const JournalDescriptionClassifyInputComponent& other);
    // Keeps this input's id cell and copies the other's id into it.
    JournalDescriptionClassifyInputComponent& operator=(
        const JournalDescriptionClassifyInputComponent& other);
    ~JournalDescriptionClassifyInputComponent() override;

    // node -> box -> {field, icon -> {click, tooltip}}
    void configure() override;

    unsigned* get_id() const { return selected_id.get(); }
    kiv::gui::Text<std::nullptr_t>* get_text() const { return text_box->get_text(); }

  private:
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<BoxTextComponent> text_box;
    kiv::value_ptr<BoxImageComponent> picker_button;
    kiv::value_ptr<ClickComponent> button_click;
    kiv::value_ptr<HoverComponent> button_hover;
    std::shared_ptr<unsigned> selected_id;
};
