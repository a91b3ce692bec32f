#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"

#include <list>

#include "assert/assert.hpp"
#include "format/quorvel/account_item_filter.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumb_btn_component.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "utils/translation.hpp"
#include "web/io_loop/io_loop.hpp"

namespace {

using SelectCallback = AccountItemPickerWindowComponent::SelectCallback;

void close_window(const kiv::gui::MOD& mod, const std::string& window_id) {
    kiv::assert::check_contains(mod.store->windows, window_id, "");
    mod.store->windows.at(window_id) = false;
}

// A click on an item's button: its code and name to the input that opened the picker last,
// then the picker closes. The number the button reports (the item's id) is not needed.
struct ItemAction {
    kiv::gui::MOD mod;
    std::string window_id;
    std::weak_ptr<SelectCallback> on_select;
    std::uint32_t code;
    std::string name;

    void operator()(unsigned) const {
        if (auto callback = on_select.lock()) (*callback)(code, name);
        close_window(mod, window_id);
    }
};

// An input's picker button: opens a closed picker (and makes the input's callback the one a
// choice goes to) or closes an open one. Holds the picker's state weakly: an opener that
// outlives every copy of its picker does nothing.
struct OpenerAction {
    kiv::gui::MOD mod;
    std::weak_ptr<SelectCallback> on_select;
    std::string window_id;
    SelectCallback callback;

    void operator()() const {
        auto slot = on_select.lock();
        if (!slot) return;
        kiv::assert::check_contains(mod.store->windows, window_id, "");
        bool& open = mod.store->windows.at(window_id);
        open = !open;
        if (open) *slot = callback;
    }
};

}  // namespace

AccountItemPickerWindowComponent::AccountItemPickerWindowComponent(kiv::gui::MOD mod)
    : Component(mod, false),
      holder(this->mod, "account_items"),
      on_select(std::make_shared<SelectCallback>([](unsigned, std::string) {})) {
    const kiv::gui::ClassicTheme theme;
    const auto& bg = theme.window_color;
    const auto& bar = theme.operation_header_color;
    const auto& tip = theme.action_color;
    const auto& tip_text = theme.action_text_color;
    window = std::make_unique<WindowComponent>(this->mod, theme.picker_w, theme.picker_h, bg.r,
                                               bg.g, bg.b, bg.a);
    close_window(this->mod, window->get_id());
    window_bg_layer = std::make_unique<WindowBgLayerComponent>(this->mod);
    seen_version = holder.get_version();
    header_height = theme.action_text_size * 4 / 3;
    create_breadcrumbs();
    header_box = std::make_unique<BoxComponent>(this->mod, theme.picker_w, header_height, bar.r,
                                                bar.g, bar.b, bar.a, kiv::gui::box::TOP_CENTER);
    const unsigned icon = theme.action_text_size;
    close_button = std::make_unique<BoxImageComponent>(
        this->mod, header_height, header_height, bar.r, bar.g, bar.b, bar.a,
        kiv::gui::box::MIDDLE_RIGHT, icon, icon, bar.r, bar.g, bar.b, bar.a, kiv::gui::box::CENTER,
        "stop.png");
    close_click = std::make_unique<ClickComponent>(
        this->mod, [mod = this->mod, id = window->get_id()] { close_window(mod, id); });
    close_hover = std::make_unique<HoverComponent>(this->mod, "閉じる", theme.action_text_size,
                                                   tip.r, tip.g, tip.b, tip.a, tip_text.r,
                                                   tip_text.g, tip_text.b, kiv::gui::hover::BELOW);
    header_capture = std::make_unique<CaptureComponent>(this->mod, kiv::config::capture::OFF);
}

AccountItemPickerWindowComponent::AccountItemPickerWindowComponent(
    const AccountItemPickerWindowComponent& other) = default;

AccountItemPickerWindowComponent& AccountItemPickerWindowComponent::operator=(
    const AccountItemPickerWindowComponent& other) = default;

AccountItemPickerWindowComponent::~AccountItemPickerWindowComponent() = default;

AccountItemPickerWindowComponent::Factory AccountItemPickerWindowComponent::account_item_picker()
    const {
    return [mod = mod, on_select = std::weak_ptr(on_select),
            window_id = window->get_id()](SelectCallback callback) -> Opener {
        return OpenerAction{mod, on_select, window_id, std::move(callback)};
    };
}

void AccountItemPickerWindowComponent::configure() {
    append_child(window.get());
    const std::string id = window->get_id();
    kiv::assert::check_contains(mod.store->windows, id, "");
    if (!mod.store->windows.at(id)) return;
    check_capture();
    window->append_child(window_bg_layer.get());
    window_bg_layer->append_child(header_capture.get());
    window_bg_layer->append_child(scroll_box.get());
    header_capture->append_child(header_box.get());
    header_box->append_child(close_button.get());
    close_button->append(close_click.get());
    close_button->append(close_hover.get());
    scroll_box->append(list_capture.get());
    list_capture->append_child(list_box.get());
    list_box->append_child(breadcrumbs.get());

    if (holder.is_current() || timer.elapsed() < 1000 || mod.io_loop->io_busy()) return;
    timer.suspend();
    const std::string path = "/account_items/json?year=" + std::to_string(mod.store->year.load());
    mod.io_loop->post(
        kiv::web::fetch_format_task<kiv::format::AccountItem>(mod, timer, holder, path));
}

void AccountItemPickerWindowComponent::check_capture() {
    if (holder.get_version() == seen_version) return;
    create_breadcrumbs();
    list_capture->recapture();
    seen_version = holder.get_version();
}

void AccountItemPickerWindowComponent::create_breadcrumbs() {
    const kiv::gui::ClassicTheme theme;
    const auto& bg = theme.window_color;
    const auto& light = theme.light_color;
    // The holder may keep other years' items; only the fiscal year's get a button.
    const auto items =
        kiv::format::account_item::filter::year(static_cast<unsigned>(mod.store->year.load()))
            .second(holder.get_list());
    std::list<BreadcrumbBtnComponent> buttons;
    for (const auto& item : items) {
        const auto [r, g, b] = kiv::utils::to_rgb(item.color);
        buttons.emplace_back(mod, bg.r, bg.g, bg.b, bg.a, r, g, b, theme.action_text_size, light.r,
                             light.g, light.b, std::pair<unsigned, std::string>{item.id, item.name},
                             ItemAction{mod, window->get_id(), on_select, item.code, item.name}, 3);
    }
    breadcrumbs.reset(
        std::make_unique<BreadcrumbsBtnListComponent>(mod, theme.picker_w, std::move(buttons)));
    const int list_width = static_cast<int>(breadcrumbs->get_width());
    const int list_height = static_cast<int>(breadcrumbs->get_height());
    scroll_min_y = std::min(
        0, static_cast<int>(theme.picker_h) - list_height - static_cast<int>(header_height));
    list_box.reset(
        std::make_unique<BoxComponent>(mod, list_width, list_height, kiv::gui::box::CENTER));
    scroll_box.reset(std::make_unique<ScrollBoxComponent>(
        mod, theme.picker_w, theme.picker_h - header_height, kiv::gui::box::BOTTOM_CENTER,
        list_width, list_height, false, true, 20, 0, 0, scroll_min_y, 0, bg.r, bg.g, bg.b, bg.a));
    list_capture.reset(std::make_unique<CaptureComponent>(mod, kiv::config::capture::ON));
}
