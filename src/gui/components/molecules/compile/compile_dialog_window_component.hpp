#pragma once
// The compile dialog: a raised window of its own that asks "<year>年度を集計しますか？", with
// the check box "締" (close off the compiled period) and the buttons "実行" and "取消". "実行"
// closes the window and posts the compile request to the batch service; "取消" only closes it.
// The check box keeps its state between openings; the question's year is read once, when the
// dialog is built (the whole tree is built anew when the fiscal year changes).
#include <functional>
#include <string>

#include "chrono/timer.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/image/image_component.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/atoms/text/text_component.hpp"
#include "gui/components/atoms/window/window_component.hpp"
#include "gui/components/atoms/window_bg_layer/window_bg_layer_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/checkbox/check_box_component.hpp"
#include "utils/value_ptr.hpp"

class CompileDialogWindowComponent : public Component {
  public:
    // "実行": closes the dialog, then posts the compile request with the state of "締". While
    // another request is in flight it is refused with "[COMPILE] Now IO Busy" instead.
    struct Compile {
        kiv::gui::MOD mod;
        // the check box's shared state; lives as long as the dialog's check box
        bool* closed_off;
        // paused from a posted run until its request ends; copies share it
        Timer timer;
        std::string windowID;
        void operator()();
    };

    explicit CompileDialogWindowComponent(kiv::gui::MOD mod);
    CompileDialogWindowComponent(const CompileDialogWindowComponent& other);
    CompileDialogWindowComponent& operator=(const CompileDialogWindowComponent& other);
    ~CompileDialogWindowComponent() override;

    // The window always; its content only while the window is marked open.
    void configure() override;

    // Opens the dialog; for the batch-status action's click.
    std::function<void()> on_click();

    std::string get_id() const { return window->get_id(); }
    // The state of "締" (shared by the check box's copies).
    bool* get_closed_off() const { return check_box->get_state(); }

  private:
    kiv::value_ptr<WindowComponent> window;
    kiv::value_ptr<WindowBgLayerComponent> bg_layer;
    kiv::value_ptr<RectComponent> message_rect;
    kiv::value_ptr<BoxComponent> message_box;
    kiv::value_ptr<TextComponent> message;
    kiv::value_ptr<RectComponent> run_rect;
    kiv::value_ptr<BoxComponent> run_box;
    kiv::value_ptr<BoxComponent> run_face;
    kiv::value_ptr<ImageComponent> run_image;
    kiv::value_ptr<TextComponent> run_text;
    kiv::value_ptr<ClickComponent> run_click;
    kiv::value_ptr<RectComponent> cancel_rect;
    kiv::value_ptr<BoxComponent> cancel_box;
    kiv::value_ptr<BoxComponent> cancel_face;
    kiv::value_ptr<ImageComponent> cancel_image;
    kiv::value_ptr<TextComponent> cancel_text;
    kiv::value_ptr<ClickComponent> cancel_click;
    kiv::value_ptr<RectComponent> closing_rect;
    kiv::value_ptr<BoxComponent> closing_box;
    kiv::value_ptr<BoxTextComponent> label;
    kiv::value_ptr<CheckBoxComponent> check_box;
};
