#include "gui/components/organisms/journal_description/journal_description_classify_picker_window_component.hpp"

#include <iostream>
#include <list>

#include "assert/assert.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumb_btn_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_bounds.hpp"
#include "gui/components/organisms/journal_description/decoration_classify.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "utils/translation.hpp"
#include "web/io_loop/io_loop.hpp"

namespace {

constexpr const char* here =
    "src/gui/components/organisms/journal_description/"
    "journal_description_classify_picker_window_component";
constexpr int wheel_step = 20;

using SelectCallback = JournalDescriptionClassifyPickerWindowComponent::SelectCallback;

// A click on a description's button. The picker's state is held weakly: a button that
// outlives its picker does nothing.
struct ClassifyClick {
    std::weak_ptr<SelectCallback> on_select;
    kiv::format::JournalDescription description;
    std::weak_ptr<bool> selected;

    void operator()(unsigned) const {
        auto callback = on_select.lock();
        auto flag = selected.lock();
        if (!callback || !flag) return;
        (*callback)(description.id, description.classify);
        // closed by the picker's next configure, so the click that chose is not taken by
        // whatever lies under the button once the window is gone
        *flag = true;
    }
};

// The icon of one classification input: toggles the window, and on opening installs the
// input's callback.
struct PickerClick {
    kiv::gui::MOD mod;
    std::weak_ptr<SelectCallback> on_select;
    std::string windowID;
    SelectCallback classify_click;

    void operator()() const {
        auto slot = on_select.lock();
        if (!slot) return;
        kiv::assert::check_contains(mod.store->windows, windowID, here, 237, "");
        bool& open = mod.store->windows.at(windowID);
        open = !open;
        if (open) *slot = classify_click;
    }
};

}  // namespace

JournalDescriptionClassifyPickerWindowComponent::JournalDescriptionClassifyPickerWindowComponent(
    kiv::gui::MOD mod, std::string* name_text)
    : Component(mod, false),
      holder(mod, "journal_descriptions"),
      on_select(std::make_shared<SelectCallback>([](unsigned, std::string) {})),
      selected(std::make_shared<bool>(false)),
      name_text(name_text),
      seen_name(*name_text) {
    const kiv::gui::ClassicTheme theme;
    const auto& colour = theme.window_color;
    window = kiv::make_value<WindowComponent>(mod, theme.picker_w, theme.picker_h, colour.r,
                                              colour.g, colour.b, colour.a);
    const std::string windowID = window->get_id();
    kiv::assert::check_contains(mod.store->windows, windowID, here, 109, "");
    mod.store->windows.at(windowID) = false;
    window_bg_layer = kiv::make_value<WindowBgLayerComponent>(mod);
    seen_version = std::make_shared<std::string>(holder.get_version());
    create_breadcrumbs();

    const unsigned header_height = theme.font_sizes[1] * 4 / 3;
    const auto& bar = theme.operation_header_color;
    header_box = kiv::make_value<BoxComponent>(mod, theme.picker_w, header_height, bar.r, bar.g,
                                               bar.b, bar.a, kiv::gui::box::TOP_CENTER);
    const unsigned icon = theme.font_sizes[1];
    close_button = kiv::make_value<BoxImageComponent>(
        mod, header_height, header_height, bar.r, bar.g, bar.b, bar.a, kiv::gui::box::MIDDLE_RIGHT,
        icon, icon, bar.r, bar.g, bar.b, bar.a, kiv::gui::box::CENTER, "stop.png");
    close_click = kiv::make_value<ClickComponent>(mod, [mod, windowID] {
        kiv::assert::check_contains(mod.store->windows, windowID, here, 156, "");
        mod.store->windows.at(windowID) = false;
    });
    const auto& tip = theme.action_color;
    const auto& tip_text = theme.action_text_color;
    close_hover = kiv::make_value<HoverComponent>(mod, "閉じる", theme.font_sizes[1], tip.r, tip.g,
                                                  tip.b, tip.a, tip_text.r, tip_text.g, tip_text.b,
                                                  kiv::gui::hover::BELOW);
    header_capture = kiv::make_value<CaptureComponent>(mod, kiv::config::capture::OFF);
}

JournalDescriptionClassifyPickerWindowComponent::JournalDescriptionClassifyPickerWindowComponent(
    const JournalDescriptionClassifyPickerWindowComponent& other) = default;

JournalDescriptionClassifyPickerWindowComponent&
JournalDescriptionClassifyPickerWindowComponent::operator=(
    const JournalDescriptionClassifyPickerWindowComponent& other) {
    if (this == &other) return *this;
    Component::operator=(other);
    breadcrumbs = other.breadcrumbs;
    list_box = other.list_box;
    window = other.window;
    window_bg_layer = other.window_bg_layer;
    scroll_box = other.scroll_box;
    header_box = other.header_box;
    close_button = other.close_button;
    close_click = other.close_click;
    close_hover = other.close_hover;
    header_capture = other.header_capture;
    list_capture = other.list_capture;
    holder = other.holder;
    timer = other.timer;
    on_select = other.on_select;
    selected = other.selected;
    seen_version = other.seen_version;
    return *this;
}

JournalDescriptionClassifyPickerWindowComponent::
    ~JournalDescriptionClassifyPickerWindowComponent() = default;

void JournalDescriptionClassifyPickerWindowComponent::configure() {
    const std::string windowID = window->get_id();
    kiv::assert::check_contains(mod.store->windows, windowID, here, 257, "");
    if (*selected) {
        mod.store->windows.at(windowID) = false;
        *selected = false;
    }
    append_child(window.get());
    if (!mod.store->windows.at(windowID)) return;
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

    if (holder.is_current()) return;
    if (timer.elapsed() < 1000) return;
    if (mod.io_loop->io_busy()) return;
    timer.suspend();
    mod.io_loop->post(kiv::web::fetch_format_task<kiv::format::JournalDescription>(
        mod, timer, holder,
        "/journal_descriptions/json?year=" + std::to_string(mod.store->year.load())));
}

void JournalDescriptionClassifyPickerWindowComponent::check_capture() {
    if (holder.get_version() == *seen_version && *name_text == seen_name) return;
    std::cout << "JournalDescriptionClassifyPickerWindowComponent::check_capture()" << std::endl;
    std::cout << (holder.get_version() != *seen_version ? 1 : 0) << std::endl;
    std::cout << holder.get_version() << std::endl;
    std::cout << (seen_name != *name_text ? 1 : 0) << std::endl;
    create_breadcrumbs();
    list_capture->recapture();
    *seen_version = holder.get_version();
    seen_name = *name_text;
}

void JournalDescriptionClassifyPickerWindowComponent::create_breadcrumbs() {
    const kiv::gui::ClassicTheme theme;
    const auto& colour = theme.window_color;
    std::list<BreadcrumbBtnComponent> breadcrumbs_btn;
    auto descriptions = kiv::gui::journal_description::decoration_classify_fc(
        static_cast<unsigned>(mod.store->year.load()), *name_text)(holder.get_list());
    for (const auto& description : descriptions) {
        const auto [red, green, blue] = kiv::utils::to_rgb(description.color);
        breadcrumbs_btn.emplace_back(
            mod, colour.r, colour.g, colour.b, colour.a, red, green, blue, theme.font_sizes[1], 255,
            255, 255, std::pair<unsigned, std::string>{description.id, description.classify},
            ClassifyClick{on_select, description, selected}, 3);
    }
    breadcrumbs.reset();
    breadcrumbs = kiv::make_value<BreadcrumbsBtnListComponent>(mod, theme.picker_w,
                                                               std::move(breadcrumbs_btn));
    const unsigned header_height = theme.font_sizes[1] * 4 / 3;
    const unsigned list_width = breadcrumbs->get_width();
    const unsigned list_height = breadcrumbs->get_height();
    const unsigned area_height = theme.picker_h - header_height;
    const std::int32_t scroll_min_y = kiv::gui::scroll::scroll_minimum(area_height, list_height);
    list_box = kiv::make_value<BoxComponent>(mod, list_width, list_height, kiv::gui::box::CENTER);
    scroll_box = kiv::make_value<ScrollBoxComponent>(
        mod, theme.picker_w, area_height, kiv::gui::box::BOTTOM_CENTER, list_width, list_height,
        false, true, wheel_step, 0, 0, scroll_min_y, 0, colour.r, colour.g, colour.b, colour.a);
    list_capture = kiv::make_value<CaptureComponent>(mod);
}

JournalDescriptionClassifyPickerWindowComponent::Factory
JournalDescriptionClassifyPickerWindowComponent::classify_picker() const {
    return [mod = mod, on_select = std::weak_ptr(on_select),
            windowID = window->get_id()](SelectCallback classify_click) -> Opener {
        return PickerClick{mod, on_select, windowID, std::move(classify_click)};
    };
}
