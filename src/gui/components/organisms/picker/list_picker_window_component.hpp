#pragma once
// A small window of its own that lists the fiscal year's records of one resource as coloured
// buttons; a click on one hands its number and text to the input that opened the window last.
// The account-item picker and the classification picker are this window over their records.
//
// The list is the year's shared one of the resource, fetched by the window only while it is
// open (at most once a second); the buttons are laid out again when a newer list has arrived or
// the owner's narrowing text changed, and only those in view are built and drawn, so a list of
// any length costs what is in view. A copy is a second handle on the same picker: the same
// window, list, buttons, selection callback and narrowing text; copy assignment keeps the
// picker's own narrowing text.
//
// The owner attaches the picker in each of its configure calls, counts get_id() among its
// windows, and hands the opener factory to its inputs; an opener toggles the window and, when
// it opens it, makes its input's callback the one a choice goes to.
#include <cstdint>
#include <functional>
#include <iostream>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assert/assert.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/atoms/window/window_component.hpp"
#include "gui/components/atoms/window_bg_layer/window_bg_layer_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumbs_btn_list_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_bounds.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "utils/translation.hpp"
#include "utils/value_ptr.hpp"
#include "web/callback/format/fetch_when_due.hpp"

namespace kiv::gui::picker {

// What one picker window lists and how.
template <class F>
struct ListPickerLayout {
    // The resource key and the path its year's list is asked for ("...?year=" and the year).
    std::string key;
    std::string path_prefix;
    // The records that get a button, in order, out of the list, for the fiscal year and the
    // owner's narrowing text ("" when the owner has none).
    std::function<std::list<F>(std::list<F>, unsigned year, const std::string& narrowing)> pick;
    // A button's item pair (number, label) and what a click hands to the select callback.
    std::function<std::pair<unsigned, std::string>(const F&)> item;
    std::function<std::pair<unsigned, std::string>(const F&)> choice;
    // A choice closes the window at once, or in the picker's next configure (so the click that
    // chose is not taken by whatever lies under the button once the window is gone).
    bool close_at_once = true;
    // Where the window map's checks report from: the picker's source path and, for each check,
    // the fixed line number the log names for it.
    std::string here;
    struct CheckLines {
        long built = 0;       // the constructor closes the new window
        long configured = 0;  // configure reads the open flag
        long chosen = 0;      // a choice closes the window at once
        long closed = 0;      // the close icon
        long opened = 0;      // an input's opener toggles the window
    } lines;
    // When not empty, a rebuild of the buttons writes this line and what made it to stdout.
    std::string rebuild_log;
};

template <class F>
class ListPickerWindowComponent : public Component {
  public:
    // Called with the chosen record's number and text.
    using SelectCallback = std::function<void(unsigned, std::string)>;
    using Opener = std::function<void()>;
    // Binds an input's selection callback to an opener of the picker.
    using Factory = std::function<Opener(SelectCallback)>;
    using Holder = kiv::web::callback::pplx::GetFormatCallback<F>;

    // A closed picker; `narrowing` (the owner's, may be null) must outlive it and its copies.
    ListPickerWindowComponent(kiv::gui::MOD mod, ListPickerLayout<F> layout,
                              const std::string* narrowing = nullptr)
        : Component(mod, false),
          layout(std::make_shared<const ListPickerLayout<F>>(std::move(layout))),
          holder(Holder::shared(mod, this->layout->key)),
          on_select(std::make_shared<SelectCallback>([](unsigned, std::string) {})),
          selected(std::make_shared<bool>(false)),
          built_from(std::make_shared<BuiltFrom>()),
          narrowing(narrowing) {
        const kiv::gui::ClassicTheme theme;
        const auto& bg = theme.window_color;
        const auto& bar = theme.operation_header_color;
        const auto& tip = theme.action_color;
        const auto& tip_text = theme.action_text_color;
        window = kiv::make_value<WindowComponent>(mod, theme.picker_w, theme.picker_h, bg.r, bg.g,
                                                  bg.b, bg.a);
        close_window(mod, window->get_id(), site(this->layout->lines.built));
        window_bg_layer = kiv::make_value<WindowBgLayerComponent>(mod);
        header_height = theme.action_text_size * 4 / 3;
        const ButtonListLook look{low_byte(bg.r),
                                  low_byte(bg.g),
                                  low_byte(bg.b),
                                  low_byte(bg.a),
                                  theme.action_text_size,
                                  low_byte(theme.light_color.r),
                                  low_byte(theme.light_color.g),
                                  low_byte(theme.light_color.b),
                                  3};
        list = kiv::make_value<BreadcrumbsBtnListComponent>(
            mod, theme.picker_w, theme.picker_h - header_height, kiv::gui::box::BOTTOM_CENTER, 20,
            bg.r, bg.g, bg.b, bg.a, look);
        built_from->version = holder.get_version();
        built_from->narrowing = narrowing_text();
        create_breadcrumbs();
        header_box = kiv::make_value<BoxComponent>(mod, theme.picker_w, header_height, bar.r, bar.g,
                                                   bar.b, bar.a, kiv::gui::box::TOP_CENTER);
        const unsigned icon = theme.action_text_size;
        close_button = kiv::make_value<BoxImageComponent>(
            mod, header_height, header_height, bar.r, bar.g, bar.b, bar.a,
            kiv::gui::box::MIDDLE_RIGHT, icon, icon, bar.r, bar.g, bar.b, bar.a,
            kiv::gui::box::CENTER, "stop.png");
        close_click = kiv::make_value<ClickComponent>(
            mod, [mod, id = window->get_id(), at = site(this->layout->lines.closed)] {
                close_window(mod, id, at);
            });
        close_hover = kiv::make_value<HoverComponent>(mod, "閉じる", theme.action_text_size, tip.r,
                                                      tip.g, tip.b, tip.a, tip_text.r, tip_text.g,
                                                      tip_text.b, kiv::gui::hover::BELOW);
        header_capture = kiv::make_value<CaptureComponent>(mod, kiv::config::capture::OFF);
    }

    ListPickerWindowComponent(const ListPickerWindowComponent&) = default;
    // Keeps this picker's own narrowing text.
    ListPickerWindowComponent& operator=(const ListPickerWindowComponent& other) {
        if (this == &other) return *this;
        const std::string* own = narrowing;
        Component::operator=(other);
        assign_fields(other);
        narrowing = own;
        return *this;
    }
    ~ListPickerWindowComponent() override = default;

    // The window always; its content, and the fetch, only while it is open.
    void configure() override {
        const std::string id = window->get_id();
        kiv::assert::check_contains(mod.store->windows, id, layout->here, layout->lines.configured,
                                    "");
        if (*selected) {
            mod.store->windows.at(id) = false;
            *selected = false;
        }
        append_child(window.get());
        if (!mod.store->windows.at(id)) return;
        lay_out_again_if_changed();
        window->append_child(window_bg_layer.get());
        window_bg_layer->append_child(header_capture.get());
        window_bg_layer->append_child(list.get());
        header_capture->append_child(header_box.get());
        header_box->append_child(close_button.get());
        close_button->append(close_click.get());
        close_button->append(close_hover.get());

        kiv::web::fetch_year_list_when_due(mod, throttle, holder, layout->path_prefix);
    }

    Factory opener_factory() const {
        return [mod = mod, on_select = std::weak_ptr(on_select), window_id = window->get_id(),
                at = site(layout->lines.opened)](SelectCallback callback) -> Opener {
            return OpenerAction{mod, on_select, window_id, at, std::move(callback)};
        };
    }
    // The key of the picker's open flag in the store's open-window map.
    std::string get_id() const { return window->get_id(); }
    // Every button of the list, in view or not, and the lowest vertical scroll offset of the
    // list.
    std::size_t button_count() const { return list->size(); }
    int get_scroll_min_y() const { return list->get_scroll()->min_y; }
    unsigned get_list_height() const { return list->get_height(); }
    const BreadcrumbsBtnListComponent& get_list() const { return *list; }

  private:
    // Where one of the window map's checks reports from.
    struct CheckSite {
        std::string file;
        long line;
    };
    CheckSite site(long line) const { return {layout->here, line}; }

    static void close_window(const kiv::gui::MOD& mod, const std::string& id, const CheckSite& at) {
        kiv::assert::check_contains(mod.store->windows, id, at.file, at.line, "");
        mod.store->windows.at(id) = false;
    }

    // A click on a record's button. The picker's state is held weakly: a button that outlives
    // every copy of its picker does nothing but close the window it names.
    struct ChoiceAction {
        kiv::gui::MOD mod;
        std::string window_id;
        CheckSite at;
        std::weak_ptr<SelectCallback> on_select;
        std::weak_ptr<bool> selected;
        std::pair<unsigned, std::string> chosen;
        bool close_at_once;

        void operator()(unsigned) const {
            if (close_at_once) {
                if (auto callback = on_select.lock()) (*callback)(chosen.first, chosen.second);
                close_window(mod, window_id, at);
                return;
            }
            auto callback = on_select.lock();
            auto flag = selected.lock();
            if (!callback || !flag) return;
            (*callback)(chosen.first, chosen.second);
            *flag = true;
        }
    };

    // An input's picker button: opens a closed picker (and makes the input's callback the one a
    // choice goes to) or closes an open one.
    struct OpenerAction {
        kiv::gui::MOD mod;
        std::weak_ptr<SelectCallback> on_select;
        std::string window_id;
        CheckSite at;
        SelectCallback callback;

        void operator()() const {
            auto slot = on_select.lock();
            if (!slot) return;
            kiv::assert::check_contains(mod.store->windows, window_id, at.file, at.line, "");
            bool& open = mod.store->windows.at(window_id);
            open = !open;
            if (open) *slot = callback;
        }
    };

    std::string narrowing_text() const { return narrowing ? *narrowing : std::string(); }

    void assign_fields(const ListPickerWindowComponent& other) {
        layout = other.layout;
        header_box = other.header_box;
        close_button = other.close_button;
        close_click = other.close_click;
        close_hover = other.close_hover;
        window = other.window;
        window_bg_layer = other.window_bg_layer;
        list = other.list;
        header_capture = other.header_capture;
        holder = other.holder;
        throttle = other.throttle;
        on_select = other.on_select;
        selected = other.selected;
        built_from = other.built_from;
        header_height = other.header_height;
    }

    // Lays the buttons out again from a newer list or another narrowing text.
    void lay_out_again_if_changed() {
        const std::string version = holder.get_version();
        const std::string text = narrowing_text();
        if (version == built_from->version && text == built_from->narrowing) return;
        if (!layout->rebuild_log.empty())
            std::cout << layout->rebuild_log << std::endl
                      << (version != built_from->version ? 1 : 0) << std::endl
                      << version << std::endl
                      << (built_from->narrowing != text ? 1 : 0) << std::endl;
        built_from->version = version;
        built_from->narrowing = text;
        create_breadcrumbs();
    }

    // Lays out the buttons of the records picked from the holder's list, in view.
    void create_breadcrumbs() {
        const auto records = layout->pick(
            holder.get_list(), static_cast<unsigned>(mod.store->year.load()), narrowing_text());
        std::vector<ListedButton> buttons;
        buttons.reserve(records.size());
        for (const auto& record : records) {
            const auto [r, g, b] = kiv::utils::to_rgb(record.color);
            buttons.push_back(
                {layout->item(record), r, g, b,
                 ChoiceAction{mod, window->get_id(), site(layout->lines.chosen), on_select,
                              selected, layout->choice(record), layout->close_at_once}});
        }
        list->set_buttons(std::move(buttons));
    }

    std::shared_ptr<const ListPickerLayout<F>> layout;
    kiv::value_ptr<BoxComponent> header_box;
    kiv::value_ptr<BoxImageComponent> close_button;
    kiv::value_ptr<ClickComponent> close_click;
    kiv::value_ptr<HoverComponent> close_hover;
    kiv::value_ptr<WindowComponent> window;
    kiv::value_ptr<WindowBgLayerComponent> window_bg_layer;
    kiv::value_ptr<BreadcrumbsBtnListComponent> list;
    kiv::value_ptr<CaptureComponent> header_capture;
    Holder holder;
    kiv::web::FetchThrottle throttle;
    std::shared_ptr<SelectCallback> on_select;
    // set by a choice when the window closes in the next configure
    std::shared_ptr<bool> selected;
    // The holder's version and the narrowing text the buttons were laid out from, shared like
    // the buttons: whichever copy an owner renders builds them again for its own text.
    struct BuiltFrom {
        std::string version;
        std::string narrowing;
    };
    std::shared_ptr<BuiltFrom> built_from;
    const std::string* narrowing;
    unsigned header_height = 0;
};

}  // namespace kiv::gui::picker
