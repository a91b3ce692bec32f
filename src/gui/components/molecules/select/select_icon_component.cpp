#include "gui/components/molecules/select/select_icon_component.hpp"

#include "assert/assert.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/molecules/item/click_item_component.hpp"
#include "store/store.hpp"
#include "utils/uuid.hpp"

void SelectIconComponent::ItemClickEvent::operator()() const {
    kiv::assert::check_contains(store->open_selects, key, "");
    store->open_selects.at(key) = "";
    *selection = option;
    callback(option.first);
}

SelectIconComponent::SelectIconComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, kiv::gui::box::POS position, std::string file, unsigned text_c_size,
    unsigned char text_r, unsigned char text_g, unsigned char text_b, unsigned list_width,
    unsigned char list_r, unsigned char list_g, unsigned char list_b, unsigned char list_a,
    std::string key, std::map<unsigned, std::string> options, Selection selection,
    std::function<void(unsigned)> callback)
    : Component(mod, false),
      list_width(list_width),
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
    click =
        std::make_unique<ClickComponent>(this->mod, BoxClickEvent{this->mod.store, this->key, id});
    icon =
        std::make_unique<BoxImageComponent>(this->mod, w, h, r, g, b, a, position, std::move(file));
    const unsigned inner_height = text_c_size;
    select = std::make_unique<SelectComponent>(this->mod, 0, static_cast<int>(h), list_width,
                                               inner_height * static_cast<unsigned>(options.size()),
                                               list_r, list_g, list_b, list_a);
    capture = std::make_unique<CaptureComponent>(this->mod);
    list = std::make_unique<ListVerticalComponent>(this->mod, inner_height, list_width,
                                                   create_items(options));
    const auto found = options.find(selection.first);
    if (found != options.end()) set_selection(*found);
}

SelectIconComponent::SelectIconComponent(const SelectIconComponent& other)
    : Component(other),
      list_width(other.list_width),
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
      icon(std::make_unique<BoxImageComponent>(*other.icon)),
      select(std::make_unique<SelectComponent>(*other.select)),
      capture(std::make_unique<CaptureComponent>(*other.capture)),
      list(std::make_unique<ListVerticalComponent>(*other.list)) {}

SelectIconComponent& SelectIconComponent::operator=(const SelectIconComponent& other) {
    if (this == &other) return *this;
    Component::operator=(other);
    *click = *other.click;
    *icon = *other.icon;
    *capture = *other.capture;
    *select = *other.select;
    *list = *other.list;
    list_width = other.list_width;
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

SelectIconComponent::~SelectIconComponent() = default;

std::list<ChildGenerator> SelectIconComponent::create_items(
    const std::map<unsigned, std::string>& options) {
    std::list<ChildGenerator> components;
    for (const auto& [k, label] : options) {
        BoxTextComponent box_text_option(mod, list_width, text_c_size, list_r, list_g, list_b,
                                         list_a, position, false, label, text_c_size, text_r,
                                         text_g, text_b);
        ItemClickEvent item_click_event{mod.store, key, Selection{k, label}, selection.get(),
                                        callback};
        components.emplace_back(
            ClickItemComponent(mod, item_click_event, ChildGenerator(box_text_option)));
    }
    return components;
}

void SelectIconComponent::configure() {
    append_child(click.get());
    click->append_child(icon.get());
    kiv::assert::check_contains(mod.store->open_selects, key, "");
    if (mod.store->open_selects.at(key) == id) {
        icon->append(select.get());
        select->append_child(capture.get());
        // The rows hang under the capture only. Attached a second time straight under the
        // list background, the same node would sit under two parents: every pass would
        // visit the rows twice, the second visit would take them out of the capture again,
        // and the rows would be drawn twice while the capture stayed empty.
        capture->append_child(list.get());
    }
    sync_selection();
}

void SelectIconComponent::sync_selection() {
    if (last_shown == *selection) return;
    last_shown = *selection;
    icon->recapture();
}
