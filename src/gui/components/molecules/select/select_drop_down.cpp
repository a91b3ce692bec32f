#include "gui/components/molecules/select/select_drop_down.hpp"

#include "assert/assert.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/molecules/item/click_item_component.hpp"
#include "store/store.hpp"
#include "utils/uuid.hpp"

void SelectDropDown::AnchorClickEvent::operator()() const {
    kiv::assert::check_contains(store->open_selects, key, "");
    std::string& open = store->open_selects.at(key);
    open = open == id ? "" : id;
}

void SelectDropDown::ItemClickEvent::operator()() const {
    kiv::assert::check_contains(store->open_selects, key, "");
    store->open_selects.at(key) = "";
    *selection = option;
    if (text) text->text = option.second;
    callback(option.first);
}

SelectDropDown::SelectDropDown(kiv::gui::MOD mod, std::string key,
                               const std::map<unsigned, std::string>& options, Selection selection,
                               std::function<void(unsigned)> callback, const ListLook& look,
                               kiv::gui::Text<std::nullptr_t>* text)
    : store(mod.store),
      key(std::move(key)),
      id(kiv::Uuid().str()),
      selection(std::make_shared<Selection>(std::move(selection))),
      last_shown(0, ""),
      callback(std::move(callback)),
      select(std::make_unique<SelectComponent>(
          mod, 0, look.top, look.width, look.row_height * static_cast<unsigned>(options.size()),
          look.list_r, look.list_g, look.list_b, look.list_a)),
      capture(std::make_unique<CaptureComponent>(mod)),
      list(std::make_unique<ListVerticalComponent>(mod, look.row_height, look.width,
                                                   create_items(mod, options, look, text))) {
    const auto found = options.find(this->selection->first);
    if (found != options.end()) *this->selection = *found;
}

// A copy has shown nothing yet: its first take_change reports any selection but the empty one.
SelectDropDown::SelectDropDown(const SelectDropDown& other)
    : store(other.store),
      key(other.key),
      id(other.id),
      selection(other.selection),
      last_shown(0, ""),
      callback(other.callback),
      select(other.select),
      capture(other.capture),
      list(other.list) {}

// What this copy has shown stays its own: it still tells a change of the new selection.
SelectDropDown& SelectDropDown::operator=(const SelectDropDown& other) {
    if (this == &other) return *this;
    capture = other.capture;
    select = other.select;
    list = other.list;
    store = other.store;
    key = other.key;
    id = other.id;
    selection = other.selection;
    callback = other.callback;
    return *this;
}

SelectDropDown::~SelectDropDown() = default;

std::list<ChildGenerator> SelectDropDown::create_items(
    kiv::gui::MOD mod, const std::map<unsigned, std::string>& options, const ListLook& look,
    kiv::gui::Text<std::nullptr_t>* text) const {
    std::list<ChildGenerator> components;
    for (const auto& [k, label] : options) {
        BoxTextComponent row(mod, look.width, look.row_height, look.list_r, look.list_g,
                             look.list_b, look.list_a, look.position, false, label,
                             look.text_c_size, look.text_r, look.text_g, look.text_b);
        ItemClickEvent item_click_event{store,           key,  Selection{k, label},
                                        selection.get(), text, callback};
        components.emplace_back(ClickItemComponent(mod, item_click_event, ChildGenerator(row)));
    }
    return components;
}

bool SelectDropDown::is_open() const {
    kiv::assert::check_contains(store->open_selects, key, "");
    return store->open_selects.at(key) == id;
}

void SelectDropDown::attach_rows() {
    select->append_child(capture.get());
    // The rows hang under the capture only. Attached a second time straight under the list
    // background, the same node would sit under two parents: every pass would visit the
    // rows twice, the second visit would take them out of the capture again, and the rows
    // would be drawn twice while the capture stayed empty.
    capture->append_child(list.get());
}

bool SelectDropDown::take_change() {
    if (last_shown == *selection) return false;
    last_shown = *selection;
    return true;
}
