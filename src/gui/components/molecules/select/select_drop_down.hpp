#pragma once
// The drop-down part that select boxes and select icons share: the group key and this
// list's id in the store's open_selects, the current (key, label) shared by every copy, the
// owner's callback, and the open list itself (background, capture, one clickable row per
// option). The owner supplies the anchor the list opens under and what the anchor shows.
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "gui/components/atoms/box/box_pos.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/list/list_vertical_component.hpp"
#include "gui/components/molecules/select/select_component.hpp"
#include "gui/view/text.hpp"
#include "utils/value_ptr.hpp"

struct Store;

class SelectDropDown {
  public:
    using Selection = std::pair<unsigned, std::string>;

    // Opens this list, or closes it when it is the open one of its group.
    struct AnchorClickEvent {
        Store* store;
        std::string key;
        std::string id;
        void operator()() const;
    };

    // Closes the list, makes the option the selection, shows its label at once in `text`
    // (when the anchor shows one) and tells the owner its key.
    struct ItemClickEvent {
        Store* store;
        std::string key;
        Selection option;
        Selection* selection;
        kiv::gui::Text<std::nullptr_t>* text;
        std::function<void(unsigned)> callback;
        void operator()() const;
    };

    // Where the list opens and how its rows look.
    struct ListLook {
        int top;  // below the anchor's top edge
        unsigned width;
        unsigned row_height;
        kiv::gui::box::POS position;
        unsigned text_c_size;
        unsigned char text_r, text_g, text_b;
        unsigned char list_r, list_g, list_b, list_a;
    };

    // The selection starts as `selection`, with the option's own label when its key is
    // among the options. `text`: the anchor's label, or null when the anchor shows none.
    SelectDropDown(kiv::gui::MOD mod, std::string key,
                   const std::map<unsigned, std::string>& options, Selection selection,
                   std::function<void(unsigned)> callback, const ListLook& look,
                   kiv::gui::Text<std::nullptr_t>* text);
    // A copy shares the list, its id and the selection, and shows the selection anew.
    SelectDropDown(const SelectDropDown& other);
    SelectDropDown& operator=(const SelectDropDown& other);
    ~SelectDropDown();

    AnchorClickEvent anchor_click_event() const { return {store, key, id}; }

    // anchor -> list background -> capture -> rows, while this is the open list of its
    // group. Call after the anchor has been attached in the frame.
    template <class Anchor>
    void attach_if_open(Anchor& anchor) {
        if (!is_open()) return;
        anchor.append(select.get());
        attach_rows();
    }

    // True once for each change of the shared selection this copy has not shown yet.
    bool take_change();

    Selection* get_state() const { return selection.get(); }
    const std::string& get_id() const { return id; }

  private:
    // The select box and the select icon name this step as their own.
    friend class SelectBoxComponent;
    friend class SelectIconComponent;

    std::list<ChildGenerator> create_items(kiv::gui::MOD mod,
                                           const std::map<unsigned, std::string>& options,
                                           const ListLook& look,
                                           kiv::gui::Text<std::nullptr_t>* text) const;
    bool is_open() const;
    void attach_rows();

    Store* store;
    std::string key;
    std::string id;
    std::shared_ptr<Selection> selection;
    Selection last_shown;
    std::function<void(unsigned)> callback;
    kiv::value_ptr<SelectComponent> select;
    kiv::value_ptr<CaptureComponent> capture;
    kiv::value_ptr<ListVerticalComponent> list;
};
