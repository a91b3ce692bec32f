#pragma once
// The drop-down selector: a box showing the label of the current choice that opens, when
// clicked, a list of all choices under it (or above it, where there is no room below).
//
// Which list is open lives in the store: `open_selects` maps a select group key to the id
// of the one open list of that group, or to "". Opening one list therefore closes every
// other list of its group. The current (key, label) is shared by all copies of a select
// box; the owner reads it through `get_state` and is told the key of every option clicked.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "gui/components/atoms/box/box_pos.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/select/select_drop_down.hpp"
#include "utils/value_ptr.hpp"

class SelectBoxComponent : public Component {
  public:
    using Selection = SelectDropDown::Selection;
    // Opens this box's list, or closes it when it is the open one.
    using BoxClickEvent = SelectDropDown::AnchorClickEvent;
    // Closes the list, makes the option the selection, shows its label at once and tells
    // the owner its key.
    using ItemClickEvent = SelectDropDown::ItemClickEvent;

    // Fails "[SELECT BOX] box_height <= text_c_size" when the label line would not fit.
    SelectBoxComponent(kiv::gui::MOD mod, unsigned width, unsigned box_height, unsigned char r,
                       unsigned char g, unsigned char b, unsigned char a,
                       kiv::gui::box::POS position, unsigned text_c_size, unsigned char text_r,
                       unsigned char text_g, unsigned char text_b, unsigned char list_r,
                       unsigned char list_g, unsigned char list_b, unsigned char list_a,
                       std::string key, std::map<unsigned, std::string> options,
                       Selection selection, std::function<void(unsigned)> callback);
    SelectBoxComponent(const SelectBoxComponent& other);
    SelectBoxComponent& operator=(const SelectBoxComponent& other);
    ~SelectBoxComponent() override;

    // node -> click area -> label box (-> list background -> capture -> rows, while open)
    void configure() override;

    // The shared (key, label); owners read it, and may write it (shown at the next frame).
    Selection* get_state() const { return drop_down.get_state(); }
    // This list's id in the store's open_selects.
    const std::string& get_id() const { return drop_down.get_id(); }

  private:
    // The rows of the open list, one per option in key order.
    std::list<ChildGenerator> create_items(const std::map<unsigned, std::string>& options,
                                           const SelectDropDown::ListLook& look) const;
    // Makes the pair the shared selection and shows its label.
    void set_selection(Selection selection);
    // Shows the shared selection when it changed since this copy last showed it.
    void sync_selection();

    kiv::value_ptr<BoxTextComponent> box_text;
    SelectDropDown drop_down;
    kiv::value_ptr<ClickComponent> click;
};
