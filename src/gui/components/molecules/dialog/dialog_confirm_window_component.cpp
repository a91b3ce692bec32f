/*
 * Builds the confirmation dialog and the openers that drive it. All components are made once in
 * the constructor, with a placeholder question and a no-op execute click. An opener takes weak
 * links to the message box, text and execute click, sets the store's open flag, and replaces those
 * three objects in place. Because they sit behind shared pointers, every copy of the dialog shows
 * the change. configure attaches the window on every frame and hangs the message and the two
 * buttons under it only while the open flag is set.
 */
#include "gui/components/molecules/dialog/dialog_confirm_window_component.hpp"

#include "assert/assert.hpp"
#include "gui/components/molecules/dialog/dialog_geometry.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

namespace {

using kiv::gui::box::CENTER;

using kiv::gui::low_byte;

// Every open-flag write here runs the same store-key check as the reads in OpenDialog and
// configure.
void set_open(const kiv::gui::MOD& mod, const std::string& window_id, bool open) {
    auto& windows = mod.store->windows;
    kiv::assert::check_contains(windows, window_id, "");
    windows[window_id] = open;
}

// "実行": close first, then run the action, so the action sees the dialog closed.
struct Execute {
    std::function<void()> action;
    std::string window_id;
    kiv::gui::MOD mod;
    void operator()() const {
        set_open(mod, window_id, false);
        action();
    }
};

// "取消": close only.
struct Cancel {
    kiv::gui::MOD mod;
    std::string window_id;
    void operator()() const { set_open(mod, window_id, false); }
};

// What the factory and its openers know of the dialog: weak links only, so an opener
// left on a button after the dialog is gone cannot reach freed components.
struct DialogLinks {
    kiv::gui::MOD mod;
    std::string window_id;
    std::weak_ptr<BoxComponent> message_box;
    std::weak_ptr<TextComponent> message_text;
    std::weak_ptr<ClickComponent> exec_click;
};

struct OpenDialog {
    DialogLinks links;
    std::function<void()> action;
    std::string question;

    void operator()() const {
        const auto message_box = links.message_box.lock();
        const auto message_text = links.message_text.lock();
        const auto exec_click = links.exec_click.lock();
        // An opener that outlives every copy of the dialog stops here and touches neither the
        // store nor any component.
        if (!message_box || !message_text || !exec_click) return;

        const kiv::gui::MOD& mod = links.mod;
        auto& windows = mod.store->windows;
        kiv::assert::check_contains(windows, links.window_id, "");
        // Already open: the first question and action stay.
        if (windows[links.window_id]) return;
        // The flag is set before the message is rebuilt; the new content shows from the next
        // configure.
        windows[links.window_id] = true;

        const kiv::gui::ClassicTheme theme;
        const unsigned T = theme.dialog_text_size;
        *message_text = TextComponent(mod, false, question, T, low_byte(theme.light_color.r),
                                      low_byte(theme.light_color.g), low_byte(theme.light_color.b));
        // Example: dialog_w 400 gives a message width of 300. With T 16 and a question 500 wide,
        // padded is 508 and lines is 508 / 300 + 1 = 2, so the box is 300 by 32. A question 100
        // wide gives one line, 300 by 16.
        const auto box =
            kiv::gui::dialog::message_box(calc_text_width(message_text->get_text()), T,
                                          kiv::gui::dialog::message_width(theme.dialog_w));
        *message_box = BoxComponent(mod, box.w, box.h, CENTER);
        *exec_click = ClickComponent(mod, Execute{action, links.window_id, mod});
    }
};

}  // namespace

DialogConfirmWindowComponent::DialogConfirmWindowComponent(kiv::gui::MOD mod)
    : Component(mod, false) {
    const kiv::gui::ClassicTheme theme;
    const unsigned T = theme.dialog_text_size;
    const unsigned width = theme.dialog_w;
    const unsigned H = theme.dialog_h;
    const auto C = theme.window_color;
    const auto light = theme.light_color;
    const auto dark = theme.text_color;
    const unsigned btn_height = kiv::gui::dialog::button_height(T);
    const unsigned message_height = H - btn_height;
    // Example: T 16 gives a button row of 16 * 4 / 3 = 21; with H 120 the message area is 99,
    // which passes.
    kiv::assert::check_boolean(btn_height < message_height);

    window = std::make_unique<WindowComponent>(mod, width, H, low_byte(C.r), low_byte(C.g),
                                               low_byte(C.b), low_byte(C.a));
    // Every dialog starts closed, and copies read the same flag, so they open and close together.
    set_open(mod, window->get_id(), false);
    window->raise();

    bg_layer = std::make_unique<WindowBgLayerComponent>(mod);
    message_rect = std::make_unique<RectComponent>(mod, 0, 0, width, message_height, low_byte(C.r),
                                                   low_byte(C.g), low_byte(C.b), low_byte(C.a));
    // This placeholder question shows only until the first opener replaces it.
    message_text = std::make_shared<TextComponent>(
        mod, false, "実行しますか？", T, low_byte(light.r), low_byte(light.g), low_byte(light.b));
    message_box =
        std::make_shared<BoxComponent>(mod, calc_text_width(message_text->get_text()), T, CENTER);

    // The execute and cancel rectangles split the button row at width / 2, execute on the left.
    exec_rect = std::make_unique<RectComponent>(mod, 0, static_cast<int>(message_height), width / 2,
                                                btn_height, low_byte(C.r), low_byte(C.g),
                                                low_byte(C.b), low_byte(C.a));
    exec_text = std::make_unique<TextComponent>(mod, false, "実行", T, low_byte(dark.r),
                                                low_byte(dark.g), low_byte(dark.b));
    const unsigned exec_width = calc_text_width(exec_text->get_text());
    // Each button box is its label's width plus half a text size, for example 32 + 8 = 40 with T
    // 16.
    exec_box = std::make_unique<BoxComponent>(mod, T / 2 + exec_width, btn_height, CENTER);
    exec_label_box = std::make_unique<BoxComponent>(mod, exec_width, T, 255, 255, 255, 255, CENTER);
    exec_image = std::make_unique<ImageComponent>(mod, "button.png");
    // A no-op until an opener installs the real Execute, so pressing "実行" before any opener has
    // run does nothing.
    exec_click = std::make_shared<ClickComponent>(mod, [] {});

    // The cancel half is drawn fully transparent.
    cancel_rect = std::make_unique<RectComponent>(mod, static_cast<int>(width / 2),
                                                  static_cast<int>(message_height), width / 2,
                                                  btn_height, 0, 0, 0, 0);
    cancel_text = std::make_unique<TextComponent>(mod, false, "取消", T, low_byte(dark.r),
                                                  low_byte(dark.g), low_byte(dark.b));
    const unsigned cancel_width = calc_text_width(cancel_text->get_text());
    cancel_box = std::make_unique<BoxComponent>(mod, T / 2 + cancel_width, btn_height, CENTER);
    cancel_label_box =
        std::make_unique<BoxComponent>(mod, cancel_width, T, 255, 255, 255, 255, CENTER);
    cancel_image = std::make_unique<ImageComponent>(mod, "button.png");
    // Cancel is bound to the window's key once and never replaced: it closes the dialog whichever
    // opener opened it.
    cancel_click = std::make_unique<ClickComponent>(mod, Cancel{mod, window->get_id()});
}

DialogConfirmWindowComponent::DialogConfirmWindowComponent(
    const DialogConfirmWindowComponent& other) = default;

DialogConfirmWindowComponent& DialogConfirmWindowComponent::operator=(
    const DialogConfirmWindowComponent& other) = default;

// Members go in reverse order of declaration; the open-window entry stays in the store.
DialogConfirmWindowComponent::~DialogConfirmWindowComponent() = default;

void DialogConfirmWindowComponent::configure() {
    append_child(window.get());
    const std::string window_id = window->get_id();
    auto& windows = mod.store->windows;
    kiv::assert::check_contains(windows, window_id, "");
    // While the dialog is closed, only the bare window is attached.
    if (!windows[window_id]) return;

    window->append_child(bg_layer.get());

    bg_layer->append_child(message_rect.get());
    message_rect->append_child(message_box.get());
    message_box->append_child(message_text.get());

    bg_layer->append_child(exec_rect.get());
    exec_rect->append_child(exec_box.get());
    exec_box->append_child(exec_image.get());
    exec_image->append_child(exec_label_box.get());
    exec_label_box->append_child(exec_text.get());
    exec_label_box->append_child(exec_click.get());

    bg_layer->append_child(cancel_rect.get());
    cancel_rect->append_child(cancel_box.get());
    cancel_box->append_child(cancel_image.get());
    cancel_image->append_child(cancel_label_box.get());
    cancel_label_box->append_child(cancel_text.get());
    cancel_label_box->append_child(cancel_click.get());
}

// The links are copied into the factory by value; the weak pointers come from the shared members
// and so follow every dialog copy.
DialogConfirmWindowComponent::ConfirmFactory DialogConfirmWindowComponent::confirm() {
    DialogLinks links{mod, window->get_id(), message_box, message_text, exec_click};
    // Each call makes a separate opener; openers differ only in their action and question.
    return [links](std::function<void()> action, std::string question) -> Opener {
        return OpenDialog{links, std::move(action), std::move(question)};
    };
}
