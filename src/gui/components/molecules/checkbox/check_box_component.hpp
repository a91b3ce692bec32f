#pragma once
// A square check box drawn from two pictures: the empty box "checkbox.png" and, while
// ticked, the tick "checkmark.png" over it. A click anywhere on it flips a boolean that
// all copies share; the owner reads it through `get_state` and is told each new value.
#include <functional>
#include <memory>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/item/click_item_component.hpp"
#include "utils/value_ptr.hpp"

class CheckBoxComponent : public Component {
  public:
    // A click: flips the state, then tells the owner the new value.
    struct CheckEvent {
        bool* state;
        std::function<void(bool)> callback;
        void operator()() const {
            *state = !*state;
            callback(*state);
        }
    };

    // icon_r, icon_g, icon_b tint both pictures.
    CheckBoxComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g,
                      unsigned char b, unsigned char a, kiv::gui::box::POS position,
                      unsigned char icon_r, unsigned char icon_g, unsigned char icon_b,
                      bool initial, std::function<void(bool)> callback);
    CheckBoxComponent(const CheckBoxComponent& other);
    CheckBoxComponent& operator=(const CheckBoxComponent& other);
    ~CheckBoxComponent() override;

    // node -> box -> (click area -> empty box picture), then the tick while ticked
    void configure() override;

    // The shared state; an owner's write shows at the next frame, without a callback.
    bool* get_state() const { return state.get(); }

  private:
    void sync_state();

    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<ClickItemComponent> click_item;
    kiv::value_ptr<BoxImageComponent> check_mark;
    std::shared_ptr<bool> state;
    bool last_seen;
};
