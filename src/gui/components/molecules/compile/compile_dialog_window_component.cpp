/*
 * Builds a window of the theme's dialog size with three parts: a message area, a "締" row below it,
 * and a row of two buttons. Whether the window is open is its entry in store->windows, keyed by
 * the window id. on_click sets that entry true, cancel and Compile set it false, and configure
 * attaches the content only while it is true. Compile holds the check box's state pointer and a
 * Timer. It is refused while IO is busy; otherwise it suspends the timer and posts the compile
 * request.
 */
#include "gui/components/molecules/compile/compile_dialog_window_component.hpp"

#include "assert/assert.hpp"
#include "gui/components/molecules/dialog/dialog_geometry.hpp"
#include "gui/text/calc_text_width.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/compile_request.hpp"

namespace {

using kiv::gui::low_byte;
using kiv::gui::box::CENTER;
using kiv::gui::box::MIDDLE_LEFT;
using kiv::gui::box::MIDDLE_RIGHT;

constexpr const char* tag = "COMPILE";

// check_contains is applied to windows with the id before the write, so the entry is expected to
// exist already, for example from the window's construction.
void set_open(const kiv::gui::MOD& mod, const std::string& window_id, bool open) {
    auto& windows = mod.store->windows;
    kiv::assert::check_contains(windows, window_id, "");
    windows[window_id] = open;
}

}  // namespace

void CompileDialogWindowComponent::Compile::operator()() {
    // the dialog closes before anything is sent
    set_open(mod, windowID, false);
    // The window is already closed here, so a refused run also closes the dialog.
    if (mod.io_loop->io_busy()) {
        kiv::web::callback::pplx::AlertCallback{mod}.io_busy(tag);
        return;
    }
    // The timer is suspended before the request is posted.
    timer.suspend();
    mod.io_loop->post(kiv::web::request::compile(mod, timer, *closed_off));
}

CompileDialogWindowComponent::CompileDialogWindowComponent(kiv::gui::MOD mod)
    : Component(mod, false) {
    const kiv::gui::ClassicTheme theme;
    const unsigned T = theme.font_sizes[3];
    const unsigned btn_height = kiv::gui::dialog::button_height(T);
    // The space above the buttons is split in half: message_rect at the top and closing_rect from
    // message_height / 2. With dialog_h 200 and a button height of 50, the message part is 150,
    // the halves are 75 each (at y 0 and y 75), and the buttons start at y 150.
    const unsigned message_height = theme.dialog_h - btn_height;
    const unsigned width = theme.dialog_w;
    kiv::assert::check_boolean(message_height > btn_height);
    const auto C = theme.window_color;
    const unsigned char r = low_byte(C.r), g = low_byte(C.g), b = low_byte(C.b), a = low_byte(C.a);

    window = std::make_unique<WindowComponent>(mod, width, theme.dialog_h, r, g, b, a);
    // The dialog starts closed.
    set_open(mod, window->get_id(), false);
    window->raise();
    bg_layer = std::make_unique<WindowBgLayerComponent>(mod);

    message_rect =
        std::make_unique<RectComponent>(mod, 0, 0, width, message_height / 2, r, g, b, a);
    message_box = std::make_unique<BoxComponent>(mod, width * 3 / 4, T * 3, CENTER);
    message = std::make_unique<TextComponent>(
        mod, false, std::to_string(mod.store->year.load()) + "年度を集計しますか？", T, 255, 255,
        255);

    // "実行" takes the left half of the button row and "取消" the right half, starting at width / 2.
    run_rect = std::make_unique<RectComponent>(mod, 0, static_cast<int>(message_height), width / 2,
                                               btn_height, r, g, b, a);
    run_text = std::make_unique<TextComponent>(mod, false, "実行", T, 0, 0, 0);
    const unsigned run_width = calc_text_width(run_text->get_text());
    // The button's box is the label width plus T / 2; its white face is exactly the label width
    // and T high, centred on the button picture.
    run_box = std::make_unique<BoxComponent>(mod, run_width + T / 2, btn_height, CENTER);
    run_image = std::make_unique<ImageComponent>(mod, "button.png");
    run_face = std::make_unique<BoxComponent>(mod, run_width, T, 255, 255, 255, 255, CENTER);

    cancel_rect = std::make_unique<RectComponent>(mod, static_cast<int>(width / 2),
                                                  static_cast<int>(message_height), width / 2,
                                                  btn_height, 0, 0, 0, 0);
    cancel_text = std::make_unique<TextComponent>(mod, false, "取消", T, 0, 0, 0);
    const unsigned cancel_width = calc_text_width(cancel_text->get_text());
    cancel_box = std::make_unique<BoxComponent>(mod, cancel_width + T / 2, btn_height, CENTER);
    cancel_image = std::make_unique<ImageComponent>(mod, "button.png");
    cancel_face = std::make_unique<BoxComponent>(mod, cancel_width, T, 255, 255, 255, 255, CENTER);

    closing_rect = std::make_unique<RectComponent>(mod, 0, static_cast<int>(message_height / 2),
                                                   width, message_height / 2, r, g, b, a);
    closing_box = std::make_unique<BoxComponent>(mod, T * 3, T, r, g, b, a, CENTER);
    label = std::make_unique<BoxTextComponent>(mod, T, T, r, g, b, a, MIDDLE_LEFT, false, "締", T,
                                               255, 255, 255);
    // The callback does nothing: Compile reads the box's state through the pointer at click time
    // instead.
    check_box = std::make_unique<CheckBoxComponent>(mod, T, T, r, g, b, a, MIDDLE_RIGHT, 255, 255,
                                                    255, false, [](bool) {});

    const std::string id = window->get_id();
    // Compile keeps the raw pointer to the check box's shared bool and a fresh Timer, together
    // with the window id it closes.
    run_click =
        std::make_unique<ClickComponent>(mod, Compile{mod, check_box->get_state(), Timer(), id});
    // Cancel only marks the window closed and sends nothing.
    cancel_click = std::make_unique<ClickComponent>(mod, [mod, id] { set_open(mod, id, false); });
}

CompileDialogWindowComponent::CompileDialogWindowComponent(
    const CompileDialogWindowComponent& other) = default;

CompileDialogWindowComponent& CompileDialogWindowComponent::operator=(
    const CompileDialogWindowComponent& other) = default;

CompileDialogWindowComponent::~CompileDialogWindowComponent() = default;

void CompileDialogWindowComponent::configure() {
    append_child(window.get());
    const std::string id = window->get_id();
    auto& windows = mod.store->windows;
    kiv::assert::check_contains(windows, id, "");
    // While closed, only the empty window stays in the tree.
    if (!windows[id]) return;

    window->append_child(bg_layer.get());

    bg_layer->append_child(message_rect.get());
    message_rect->append_child(message_box.get());
    message_box->append_child(message.get());

    bg_layer->append_child(run_rect.get());
    run_rect->append_child(run_box.get());
    run_box->append_child(run_image.get());
    run_image->append_child(run_face.get());
    run_face->append_child(run_text.get());
    run_face->append_child(run_click.get());

    bg_layer->append_child(cancel_rect.get());
    cancel_rect->append_child(cancel_box.get());
    cancel_box->append_child(cancel_image.get());
    cancel_image->append_child(cancel_face.get());
    cancel_face->append_child(cancel_text.get());
    cancel_face->append_child(cancel_click.get());

    bg_layer->append_child(closing_rect.get());
    closing_rect->append_child(closing_box.get());
    closing_box->append_child(label.get());
    closing_box->append_child(check_box.get());
}

std::function<void()> CompileDialogWindowComponent::on_click() {
    // Captures copies of mod and the window id, so the returned function does not refer back to
    // this component.
    return [mod = mod, id = window->get_id()] { set_open(mod, id, true); };
}
