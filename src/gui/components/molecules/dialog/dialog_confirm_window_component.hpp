#pragma once
// The confirmation dialog: a small raised OS window with a question, an execute button
// "実行" and a cancel button "取消". The owner attaches it every frame and gets openers
// from its confirm factory: an opener, installed as a button's click action, opens the
// dialog with its question; "実行" closes the dialog and then runs the opener's action,
// "取消" only closes it. One dialog serves any number of openers; whichever opens it sets
// the question and the action. The open state is the store's open-window entry of the
// dialog's window, so every copy of a dialog is the same dialog.
#include <functional>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/image/image_component.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/atoms/text/text_component.hpp"
#include "gui/components/atoms/window/window_component.hpp"
#include "gui/components/atoms/window_bg_layer/window_bg_layer_component.hpp"
#include "gui/components/component.hpp"
#include "gui/text/calc_text_width.hpp"
#include "utils/value_ptr.hpp"

class DialogConfirmWindowComponent : public Component {
  public:
    using Opener = std::function<void()>;
    using ConfirmFactory = std::function<Opener(std::function<void()>, std::string)>;

    // A closed dialog.
    explicit DialogConfirmWindowComponent(kiv::gui::MOD mod);
    // Copies are the same dialog: same window, message and execute button.
    DialogConfirmWindowComponent(const DialogConfirmWindowComponent& other);
    DialogConfirmWindowComponent& operator=(const DialogConfirmWindowComponent& other);
    ~DialogConfirmWindowComponent() override;

    // The window always; its content only while the dialog is open.
    void configure() override;

    // Turns an action (not empty) and a question into an opener. The factory and its
    // openers hold only weak links to the dialog: once the last copy of the dialog is
    // gone, an opener does nothing.
    ConfirmFactory confirm();

    // The key of the dialog's open flag in the store's open-window map.
    std::string get_id() const { return window->get_id(); }
    // What the dialog shows now: the question and the box it is wrapped in.
    const kiv::gui::Text<std::nullptr_t>* get_message() const { return message_text->get_text(); }
    const kiv::gui::View<std::nullptr_t>* get_message_box() const {
        return message_box->get_view();
    }

  private:
    kiv::value_ptr<WindowComponent> window;
    kiv::value_ptr<WindowBgLayerComponent> bg_layer;
    kiv::value_ptr<RectComponent> message_rect;
    std::shared_ptr<BoxComponent> message_box;
    std::shared_ptr<TextComponent> message_text;
    kiv::value_ptr<RectComponent> exec_rect;
    kiv::value_ptr<BoxComponent> exec_box;
    kiv::value_ptr<BoxComponent> exec_label_box;
    kiv::value_ptr<ImageComponent> exec_image;
    kiv::value_ptr<TextComponent> exec_text;
    std::shared_ptr<ClickComponent> exec_click;
    kiv::value_ptr<RectComponent> cancel_rect;
    kiv::value_ptr<BoxComponent> cancel_box;
    kiv::value_ptr<BoxComponent> cancel_label_box;
    kiv::value_ptr<ImageComponent> cancel_image;
    kiv::value_ptr<TextComponent> cancel_text;
    kiv::value_ptr<ClickComponent> cancel_click;
};
