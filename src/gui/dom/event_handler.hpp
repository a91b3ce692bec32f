#pragma once
// The one input collector. Per frame: the event pump feeds it raw input; during the
// input walk the click, text and scroll dispatchers offer their nodes as candidates and
// it keeps the best hit per kind with its callback; `dispatch` then fires the kept
// callbacks and clears the frame's input.
//
// Nodes are held by weak links: a pressed or focused node that dies before the dispatch
// is dropped together with its callback, never touched.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kiv::gui {

class DOM;

class EventHandler {
  public:
    EventHandler();
    EventHandler(const EventHandler&) = delete;
    EventHandler& operator=(const EventHandler&) = delete;

    // --- Raw input from the event pump (window coordinates cut to integers) -----------
    void buttonDown(std::string window, std::int32_t x, std::int32_t y);
    void buttonUp();
    void wheelPosition(std::string window, std::int32_t x, std::int32_t y);
    // Adds the step to those of this frame over the same window; steps gathered over another
    // window before it are dropped.
    void wheelScroll(std::string window, std::int32_t dx, std::int32_t dy);
    // Composition (input method) text; dropped while no node has the focus.
    void textEditing(std::string text, std::int32_t start, std::int32_t length);
    // Committed text or an editing key name ("BACKSPACE", "LEFT", "RIGHT", "MODE"), kept
    // after those that came before it in the frame; dropped while no node has the focus.
    void textInput(std::string text);
    bool hasInput() const { return has_input_; }

    // --- Candidates offered during the input walk -------------------------------------
    void click(DOM* node, std::function<void()> callback);
    void focus(DOM* node, std::function<void()> callback);
    void wheel(DOM* node, std::function<void(int, int)> callback);
    // Makes the node the hit node when the frame's press lies in it and it beats the
    // current hit node (a descendant, or a higher layer); true when it is the hit node.
    bool hitTest(DOM* node);

    // --- End of frame -----------------------------------------------------------------
    // Fires the kept click, text-input and wheel callbacks, then clears the frame's input.
    void dispatch();
    // Drops the frame's input without firing anything, after a failed input walk.
    void discardFrame();

    // --- Read access, for the frame loop and tests ------------------------------------
    std::shared_ptr<DOM> getFocusNode() const { return focus_node_.lock(); }
    std::shared_ptr<DOM> getPressedNode() const { return pressed_node_.lock(); }
    std::shared_ptr<DOM> getHitNode() const { return hit_node_.lock(); }
    std::shared_ptr<DOM> getWheelNode() const { return wheel_node_.lock(); }
    const std::string& getWindowName() const { return window_name_; }
    std::int32_t getEventX() const { return event_x_; }
    std::int32_t getEventY() const { return event_y_; }

  private:
    void resetFrame();
    void dropFocus();

    bool has_input_ = false;
    std::weak_ptr<DOM> hit_node_;
    std::weak_ptr<DOM> pressed_node_;
    std::weak_ptr<DOM> focus_node_;
    std::weak_ptr<DOM> wheel_node_;
    std::function<void()> click_callback_;
    std::function<void()> input_callback_;
    std::function<void(int, int)> wheel_callback_;
    std::string window_name_;
    // the window over which wheel_dx_ and wheel_dy_ were gathered this frame
    std::string wheel_window_;
    std::int32_t event_x_ = -1;
    std::int32_t event_y_ = -1;
    std::int32_t wheel_dx_ = 0;
    std::int32_t wheel_dy_ = 0;
    std::int32_t wheel_x_ = 0;
    std::int32_t wheel_y_ = 0;
};

}  // namespace kiv::gui
