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
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/list/list_vertical_component.hpp"
#include "gui/components/molecules/select/select_box_component.hpp"
#include "gui/components/molecules/select/select_component.hpp"

struct Store;

class SelectIconComponent : public Component {
  public:
    using Selection = std::pair<unsigned, std::string>;

    // Opens this icon's list, or closes it when it is the open one.
    struct BoxClickEvent {
        Store* store;
        std::string key;
        std::string id;
        void operator()() const { SelectBoxComponent::BoxClickEvent{store, key, id}(); }
    };

    // Closes the list, makes the option the selection and tells the owner its key.
    struct ItemClickEvent {
        Store* store;
        std::string key;
        Selection option;
        Selection* selection;
        std::function<void(unsigned)> callback;
        void operator()() const;
    };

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

    Selection* get_state() const { return selection.get(); }
    const std::string& get_id() const { return id; }

  private:
    std::list<ChildGenerator> create_items(const std::map<unsigned, std::string>& options);
    void set_selection(const Selection& chosen) { *selection = chosen; }
    void sync_selection();

    unsigned list_width;
    kiv::gui::box::POS position;
    unsigned text_c_size;
    unsigned char text_r, text_g, text_b;
    unsigned char list_r, list_g, list_b, list_a;
    std::string key;
    std::string id;
    std::shared_ptr<Selection> selection;
    Selection last_shown;
    std::function<void(unsigned)> callback;
    std::unique_ptr<ClickComponent> click;
    std::unique_ptr<BoxImageComponent> icon;
    std::unique_ptr<SelectComponent> select;
    std::unique_ptr<CaptureComponent> capture;
    std::unique_ptr<ListVerticalComponent> list;
};
