#include "gui/components/molecules/select/select_box_component.hpp"

#include "assert/assert.hpp"
#include "gui/components/molecules/item/click_item_component.hpp"
#include "store/store.hpp"
#include "utils/uuid.hpp"

void SelectBoxComponent::BoxClickEvent::operator()() const {
    kiv::assert::check_contains(store->open_selects, key, "");
    std::string& open = store->open_selects.at(key);
    open = open == id ? "" : id;
}

void SelectBoxComponent::ItemClickEvent::operator()() const {
    kiv::assert::check_contains(store->open_selects, key, "");
    store->open_selects.at(key) = "";
    *selection = option;
    text->text = option.second;
    callback(option.first);
}

SelectBoxComponent::SelectBoxComponent(kiv::gui::MOD mod, unsigned width, unsigned box_height,
                                       unsigned char r, unsigned char g, unsigned char b,
                                       unsigned char a, kiv::gui::box::POS position,
                                       unsigned text_c_size, unsigned char text_r,
                                       unsigned char text_g, unsigned char text_b,
                                       unsigned char list_r, unsigned char list_g,
                                       unsigned char list_b, unsigned char list_a, std::string key,
                                       std::map<unsigned, std::string> options, Selection selection,
                                       std::function<void(unsigned)> callback)
    : Component(mod, false),
      width(width),
      position(position),
      text_c_size(text_c_size),
      text_r(text_r),
      text_g(text_g),
      text_b(text_b),
      list_r(list_r),
      list_g(list_g),
      list_b(list_b),
      list_a(list_a),
      key(std::move(key)),
      id(kiv::Uuid().str()),
      selection(std::make_shared<Selection>(selection)),
      last_shown(0, ""),
      callback(std::move(callback)) {
    kiv::assert::check_boolean(box_height > text_c_size, "[SELECT BOX] box_height <= text_c_size");
    click =
        std::make_unique<ClickComponent>(this->mod, BoxClickEvent{this->mod.store, this->key, id});
    box_text = std::make_unique<BoxTextComponent>(this->mod, width, box_height, r, g, b, a,
                                                  position, false, selection.second, text_c_size,
                                                  text_r, text_g, text_b);
    const unsigned inner_height = box_text->get_text_height();
    select = std::make_unique<SelectComponent>(this->mod, 0, static_cast<int>(inner_height), width,
                                               inner_height * static_cast<unsigned>(options.size()),
                                               list_r, list_g, list_b, list_a);
    capture = std::make_unique<CaptureComponent>(this->mod);
    list = std::make_unique<ListVerticalComponent>(this->mod, inner_height, width,
                                                   create_items(options));
    const auto found = options.find(selection.first);
    if (found != options.end()) set_selection(*found);
}

SelectBoxComponent::SelectBoxComponent(const SelectBoxComponent& other)
    : Component(other),
      width(other.width),
      position(other.position),
      text_c_size(other.text_c_size),
      text_r(other.text_r),
      text_g(other.text_g),
      text_b(other.text_b),
      list_r(other.list_r),
      list_g(other.list_g),
      list_b(other.list_b),
      list_a(other.list_a),
      key(other.key),
      id(other.id),
      selection(other.selection),
      last_shown(0, ""),
      callback(other.callback),
      click(std::make_unique<ClickComponent>(*other.click)),
      box_text(std::make_unique<BoxTextComponent>(*other.box_text)),
      select(std::make_unique<SelectComponent>(*other.select)),
      capture(std::make_unique<CaptureComponent>(*other.capture)),
      list(std::make_unique<ListVerticalComponent>(*other.list)) {}

SelectBoxComponent& SelectBoxComponent::operator=(const SelectBoxComponent& other) {
    if (this == &other) return *this;
    Component::operator=(other);
    *click = *other.click;
    *box_text = *other.box_text;
    *capture = *other.capture;
    *select = *other.select;
    *list = *other.list;
    width = other.width;
    position = other.position;
    text_c_size = other.text_c_size;
    text_r = other.text_r;
    text_g = other.text_g;
    text_b = other.text_b;
    list_r = other.list_r;
    list_g = other.list_g;
    list_b = other.list_b;
    list_a = other.list_a;
    key = other.key;
    id = other.id;
    selection = other.selection;
    callback = other.callback;
    return *this;
}

SelectBoxComponent::~SelectBoxComponent() = default;

std::list<ChildGenerator> SelectBoxComponent::create_items(
    const std::map<unsigned, std::string>& options) {
    std::list<ChildGenerator> components;
    const unsigned inner_height = box_text->get_text_height();
    for (const auto& [k, label] : options) {
        BoxTextComponent box_text_option(mod, width, inner_height, list_r, list_g, list_b, list_a,
                                         position, false, label, text_c_size, text_r, text_g,
                                         text_b);
        ItemClickEvent item_click_event{
            mod.store, key, Selection{k, label}, selection.get(), box_text->get_text(), callback};
        components.emplace_back(
            ClickItemComponent(mod, item_click_event, ChildGenerator(box_text_option)));
    }
    return components;
}

void SelectBoxComponent::configure() {
    append_child(click.get());
    click->append_child(box_text.get());
    kiv::assert::check_contains(mod.store->open_selects, key, "");
    if (mod.store->open_selects.at(key) == id) {
        box_text->append(select.get());
        select->append_child(capture.get());
        capture->append_child(list.get());
    }
    sync_selection();
}

void SelectBoxComponent::set_selection(const Selection& chosen) {
    last_shown = {0, ""};
    *selection = chosen;
    box_text->get_text()->text = chosen.second;
}

void SelectBoxComponent::sync_selection() {
    if (last_shown == *selection) return;
    last_shown = *selection;
    box_text->get_text()->text = last_shown.second;
    box_text->recapture();
}
