#include "gui/dom/event_handler.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "gui/dom/dom.hpp"

namespace kiv::gui {

namespace {
void doNothing() {}
void doNothingWithWheel(int, int) {}

// A fast turn gives many steps in one frame; a sum past the 32-bit range stays at its edge.
std::int32_t addSteps(std::int32_t gathered, std::int32_t step) {
    const std::int64_t sum = std::int64_t{gathered} + step;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool outsideClip(const InheritedProps& p, std::int32_t x, std::int32_t y) {
    return x < p.clip_x_min || x > p.clip_x_max || y < p.clip_y_min || y > p.clip_y_max;
}

// Every edge counts as inside; computed wide so that a large size cannot wrap.
bool outsideRect(const InheritedProps& p, std::int32_t x, std::int32_t y) {
    const std::int64_t right = std::int64_t{p.x} + p.w;
    const std::int64_t bottom = std::int64_t{p.y} + p.h;
    return x < p.x || x > right || y < p.y || y > bottom;
}
}  // namespace

EventHandler::EventHandler()
    : click_callback_(doNothing), input_callback_(doNothing), wheel_callback_(doNothingWithWheel) {}

void EventHandler::buttonDown(std::string window, std::int32_t x, std::int32_t y) {
    has_input_ = true;
    window_name_ = std::move(window);
    event_x_ = x;
    event_y_ = y;
}

void EventHandler::buttonUp() {
    // A release only ends a press. When the press (or a wheel step) of this frame is still
    // waiting for the dispatch, forgetting its window would lose it: a quick click whose
    // press and release arrive in one frame must still be a click.
    if (!has_input_) window_name_.clear();
}

void EventHandler::wheelPosition(std::string window, std::int32_t x, std::int32_t y) {
    has_input_ = true;
    window_name_ = std::move(window);
    wheel_x_ = x;
    wheel_y_ = y;
}

void EventHandler::wheelScroll(std::string window, std::int32_t dx, std::int32_t dy) {
    has_input_ = true;
    // Every step of the frame counts, or a fast turn would move a list by its last notch only.
    // The steps go to the scroll area under the last wheel position: those gathered over
    // another window are dropped rather than moving a list they were never turned over.
    if (window != wheel_window_) {
        wheel_window_ = window;
        wheel_dx_ = 0;
        wheel_dy_ = 0;
    }
    wheel_dx_ = addSteps(wheel_dx_, dx);
    wheel_dy_ = addSteps(wheel_dy_, dy);
    window_name_ = std::move(window);
}

void EventHandler::textEditing(std::string text, std::int32_t start, std::int32_t length) {
    auto focus = focus_node_.lock();
    if (!focus) {
        dropFocus();
        return;
    }
    has_input_ = true;
    TextInputState& state = focus->getTextInput();
    state.editing = std::move(text);
    state.start = start;
    state.length = length;
}

void EventHandler::textInput(std::string text) {
    auto focus = focus_node_.lock();
    if (!focus) {
        dropFocus();
        return;
    }
    has_input_ = true;
    TextInputState& state = focus->getTextInput();
    // Every key and text of the frame is kept in order. A held "MODE" is only ever replaced:
    // it freezes the entry until the next key or text.
    if (!state.input.empty() && state.input != "MODE")
        state.earlier.push_back(std::move(state.input));
    state.input = std::move(text);
}

bool EventHandler::hitTest(DOM* node) {
    const InheritedProps& p = node->getInheritedProps();
    const std::int32_t x = event_x_;
    const std::int32_t y = event_y_;
    const bool inside = !outsideClip(p, x, y) && window_name_ == p.window && x >= 0 && y >= 0 &&
                        !outsideRect(p, x, y);
    if (!inside) return hit_node_.lock().get() == node;

    if (auto hit = hit_node_.lock()) {
        // A descendant of the current best wins, and so does a higher layer; on the same
        // layer the first in walk order stays.
        if (node->hasAncestor(hit.get())) hit = node->shared_from_this();
        if (hit->getInheritedProps().layer < p.layer) hit = node->shared_from_this();
        hit_node_ = hit;
        return hit.get() == node;
    }
    hit_node_ = node->weak_from_this();
    // The first hit of the frame takes the focus away from a text field elsewhere.
    auto focus = focus_node_.lock();
    if (focus && focus.get() != node) focus->dispatchTree<RESET_TEXT_FOCUS>();
    return true;
}

void EventHandler::click(DOM* node, std::function<void()> callback) {
    if (!hitTest(node)) return;
    pressed_node_ = node->weak_from_this();
    click_callback_ = std::move(callback);
}

void EventHandler::focus(DOM* node, std::function<void()> callback) {
    if (!hitTest(node)) return;
    focus_node_ = node->weak_from_this();
    input_callback_ = std::move(callback);
    node->dispatchTree<SET_TEXT_FOCUS>();
}

void EventHandler::wheel(DOM* node, std::function<void(int, int)> callback) {
    const InheritedProps& p = node->getInheritedProps();
    if (outsideClip(p, wheel_x_, wheel_y_)) return;
    if (window_name_ != p.window) return;
    if (outsideRect(p, wheel_x_, wheel_y_)) return;
    if (auto current = wheel_node_.lock()) {
        if (!node->hasAncestor(current.get()) && !(current->getInheritedProps().layer < p.layer))
            return;
    }
    wheel_node_ = node->weak_from_this();
    wheel_callback_ = std::move(callback);
}

void EventHandler::dropFocus() {
    focus_node_.reset();
    input_callback_ = doNothing;
}

void EventHandler::resetFrame() {
    // Steps that found no scroll area end with their frame: kept, they would be added to the
    // next frame's turn.
    wheel_window_.clear();
    wheel_dx_ = 0;
    wheel_dy_ = 0;
    hit_node_.reset();
    window_name_.clear();
    event_x_ = -1;
    event_y_ = -1;
}

void EventHandler::dispatch() {
    if (!has_input_) return;
    has_input_ = false;

    // Decide everything first and leave the collector clean: a callback may destroy
    // components (and so nodes), or throw.
    std::function<void()> click;
    bool fire_input = false;
    std::weak_ptr<DOM> wheel_target;
    std::function<void(int, int)> wheel;
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    {
        auto hit = hit_node_.lock();
        auto pressed = pressed_node_.lock();
        if (pressed && pressed == hit) {
            click = std::exchange(click_callback_, doNothing);
            pressed_node_.reset();
        } else if (!pressed) {
            // never set, or destroyed since it was pressed: its callback must not run
            pressed_node_.reset();
            click_callback_ = doNothing;
        }

        auto focus = focus_node_.lock();
        if (!focus) dropFocus();
        if (focus == hit || (focus && !hit)) {
            fire_input = focus != nullptr;
        } else {
            dropFocus();
        }

        if (auto target = wheel_node_.lock()) {
            wheel_target = target;
            wheel = std::exchange(wheel_callback_, doNothingWithWheel);
            dx = std::exchange(wheel_dx_, 0);
            dy = std::exchange(wheel_dy_, 0);
        } else {
            wheel_callback_ = doNothingWithWheel;
        }
        wheel_node_.reset();
        resetFrame();
    }

    if (click) click();
    // The click may have destroyed the focused or the scrolled component.
    if (fire_input) {
        if (focus_node_.lock()) {
            auto input = input_callback_;  // the callback may replace the focus
            input();
        } else {
            dropFocus();
        }
    }
    if (wheel && wheel_target.lock()) wheel(dx, dy);
}

void EventHandler::discardFrame() {
    has_input_ = false;
    wheel_node_.reset();
    wheel_callback_ = doNothingWithWheel;
    resetFrame();
}

}  // namespace kiv::gui
