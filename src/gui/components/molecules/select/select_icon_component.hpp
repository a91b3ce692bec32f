#pragma once
// The icon-button variant of the select box: an image button that opens a drop-down list
// of choices under it. It shows no label; the owner learns each choice through its
// callback. Open lists follow the same rule as select boxes (the store's open_selects).
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "gui/components/atoms/box/box_pos.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/select/select_drop_down.hpp"
#include "utils/value_ptr.hpp"

class SelectIconComponent : public Component {
  public:
    using Selection = SelectDropDown::Selection;
    // Opens this icon's list, or closes it when it is the open one.
    using BoxClickEvent = SelectDropDown::AnchorClickEvent;
    // Closes the list, makes the option the selection and tells the owner its key (the
    // icon shows no label: `text` stays null).
    using ItemClickEvent = SelectDropDown::ItemClickEvent;

    SelectIconComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g,
                        unsigned char b, unsigned char a, kiv::gui::box::POS position,
                        std::string file, unsigned text_c_size, unsigned char text_r,
                        unsigned char text_g, unsigned char text_b, unsigned list_width,
                        unsigned char list_r, unsigned char list_g, unsigned char list_b,
                        unsigned char list_a, std::string key,
                        std::map<unsigned, std::string> options, Selection selection,
                        std::function<void(unsigned)> callback);
    SelectIconComponent(const SelectIconComponent& other);
    SelectIconComponent& operator=(const SelectIconComponent& other);
    ~SelectIconComponent() override;

    // node -> click area -> icon (-> list background -> capture -> rows, while open)
    void configure() override;

    Selection* get_state() const { return drop_down.get_state(); }
    const std::string& get_id() const { return drop_down.get_id(); }

  private:
    // The rows of the open list, one per option in key order.
    std::list<ChildGenerator> create_items(const std::map<unsigned, std::string>& options,
                                           const SelectDropDown::ListLook& look) const;
    // Makes the pair the shared selection and shows its label.
    void set_selection(Selection selection);
    // Shows the shared selection when it changed since this copy last showed it.
    void sync_selection();

    kiv::value_ptr<BoxImageComponent> icon;
    SelectDropDown drop_down;
    kiv::value_ptr<ClickComponent> click;
};
