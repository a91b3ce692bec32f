// Input collection and dispatch: hit-testing of presses, text focus and wheel steps, and
// callbacks that fire once, after the input walk, never on a node that has died.
#include <gtest/gtest.h>

#include <limits>

#include "gui_fakes.hpp"

using namespace kiv::test;
using Log = std::vector<std::string>;

namespace {

// Must equal the window name that TestRoot writes into its view and opens in the store; presses
// and wheel steps sent with any other name are expected to reach nothing.
constexpr const char* WINDOW = "main-window";

// A root window with input candidates under it; frames run as the loop runs them.
struct Screen {
    // Declared before root on purpose: members initialise in declaration order, and root's
    // constructor needs services.mod to be ready.
    Services services;
    // A shared vector, so every copy of a TestInput (the handle a test keeps and the copy inside
    // its child generator) appends to the one log that take() drains.
    EventLog log = makeLog();
    TestRoot root{services.mod, 800, 600};

    // The parent keeps one copy as a child generator and the caller gets another. Copies share
    // view, children and action through shared pointers, so onLayer or an action set on the
    // returned handle still reaches the node the next frame builds.
    template <class Parent>
    TestInput add(Parent& parent, const std::string& name, int kinds, std::uint32_t w,
                  std::uint32_t h, std::int32_t x = 0, std::int32_t y = 0) {
        return parent.add(TestInput(services.mod, log, name, kinds, w, h, x, y));
    }
    // A new store revision, a rebuild from root, then runFramePasses, where collected input is
    // dispatched.
    void frame() { services.frame(root); }
    // Sends only buttonDown and never a release, so a pressed node can stay recorded in the
    // handler after the frame (see the last test).
    void press(std::int32_t x, std::int32_t y, const std::string& window = WINDOW) {
        services.handler.buttonDown(window, x, y);
        frame();
    }
    // Returns what was logged since the last take and empties the log, so each expectation sees
    // only its own frames.
    Log take() {
        Log out = *log;
        log->clear();
        return out;
    }
};

}  // namespace

TEST(EventHandler, PressesReachTheBestCandidate) {
    using C = TestInput;
    struct Case {
        const char* name;
        std::function<void(Screen&)> build;
        std::int32_t x, y;
        std::string window;
        Log expected;
    };
    // Covers x 10..130 and y 10..50 with both edges inside: 10 + 120 = 130 hits, while 131 and 9
    // miss, as the cases below check.
    const auto button = [](Screen& s) { s.add(s.root, "b", C::CLICK, 120, 40, 10, 10); };
    const std::vector<Case> cases = {
        {"inside", button, 50, 20, WINDOW, {"click b"}},
        {"top-left corner", button, 10, 10, WINDOW, {"click b"}},
        {"right and bottom edges are inside", button, 130, 50, WINDOW, {"click b"}},
        {"one past the right edge", button, 131, 50, WINDOW, {}},
        {"one before the left edge", button, 9, 20, WINDOW, {}},
        {"another window", button, 50, 20, "other-window", {}},
        {"negative positions hit nothing",
         [](Screen& s) { s.add(s.root, "b", C::CLICK, 100, 100, -50, -50); },
         -1,
         10,
         WINDOW,
         {}},
        {"outside the clip bounds",
         [](Screen& s) {
             // The view is 100 wide, but clip_x_max 50 with inheritance off makes x = 60 miss even
             // though it lies inside the rectangle.
             auto b = s.add(s.root, "b", C::CLICK, 100, 100);
             b.view->inherit_clip_x_max = false;
             b.view->clip_x_max = 50;
         },
         60,
         10,
         WINDOW,
         {}},
        {"a nested candidate wins over its ancestor",
         [](Screen& s) {
             // Inner sits at relative 10,10 inside outer, so (20,20) lies in both and the deeper
             // node is expected to win.
             auto outer = s.add(s.root, "outer", C::CLICK, 200, 200);
             s.add(outer, "inner", C::CLICK, 50, 50, 10, 10);
         },
         20,
         20,
         WINDOW,
         {"click inner"}},
        {"the ancestor still fires outside the nested one",
         [](Screen& s) {
             auto outer = s.add(s.root, "outer", C::CLICK, 200, 200);
             s.add(outer, "inner", C::CLICK, 50, 50, 10, 10);
         },
         150,
         150,
         WINDOW,
         {"click outer"}},
        {"overlapping siblings on one layer: the first in walk order",
         [](Screen& s) {
             // The two rectangles overlap on 50..100. Both inherit the root's layer 0, so the tie
             // goes to the first in walk order.
             s.add(s.root, "first", C::CLICK, 100, 100);
             s.add(s.root, "second", C::CLICK, 100, 100, 50, 50);
         },
         60,
         60,
         WINDOW,
         {"click first"}},
        {"a later sibling on a higher layer wins",
         [](Screen& s) {
             s.add(s.root, "first", C::CLICK, 100, 100);
             // onLayer turns off layer inheritance; layer 10 outranks the walk order that would
             // otherwise keep "first".
             s.add(s.root, "second", C::CLICK, 100, 100, 50, 50).onLayer(10);
         },
         60,
         60,
         WINDOW,
         {"click second"}},
        {"an earlier sibling on a higher layer stays",
         [](Screen& s) {
             s.add(s.root, "first", C::CLICK, 100, 100).onLayer(10);
             s.add(s.root, "second", C::CLICK, 100, 100, 50, 50);
         },
         60,
         60,
         WINDOW,
         {"click first"}},
        {"a click area over a deeper text field does not fire",
         [](Screen& s) {
             // The deeper field replaces the click area as the hit even though it is a different
             // kind of candidate, so no "click area" line appears.
             auto area = s.add(s.root, "area", C::CLICK, 200, 200);
             s.add(area, "field", C::FOCUS, 100, 20, 10, 10);
         },
         20,
         20,
         WINDOW,
         {"focus field", "input field [|]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        c.build(screen);
        // Builds the tree before any input, so the press in the next frame is collected against
        // existing nodes.
        screen.frame();
        screen.press(c.x, c.y, c.window);
        EXPECT_EQ(screen.take(), c.expected);
        // Fired once: the next frame without input does nothing.
        screen.frame();
        // An empty second frame proves that a press is consumed by the frame that dispatched it.
        EXPECT_EQ(screen.take(), Log{});
    }
}

TEST(EventHandler, PressAndReleaseInOneFrameIsStillAClick) {
    Screen screen;
    screen.add(screen.root, "b", TestInput::CLICK, 100, 100);
    // Down and up both arrive before a frame runs; the frame still dispatches a click.
    screen.services.handler.buttonDown(WINDOW, 10, 10);
    screen.services.handler.buttonUp();
    screen.frame();
    EXPECT_EQ(screen.take(), Log{"click b"});
    // The release of a press that was already dispatched changes nothing.
    screen.services.handler.buttonDown(WINDOW, 10, 10);
    // This frame dispatches the press and logs the one "click b" that the take below sees; the
    // release and the following frame add nothing.
    screen.frame();
    screen.services.handler.buttonUp();
    screen.frame();
    EXPECT_EQ(screen.take(), Log{"click b"});
}

TEST(EventHandler, CallbacksRunAfterTheWholeWalk) {
    Screen screen;
    auto b = screen.add(screen.root, "b", TestInput::CLICK, 100, 100);
    // Registered after the click candidate in walk order: it must already have run when
    // the click fires.
    auto later = screen.add(screen.root, "later", 0, 10, 10);
    // later has no kinds, so this raw CLICK dispatcher runs during the walk and logs at once. The
    // click on b goes through handler->click, which defers it until after the walk, so "walk" is
    // expected before "click b".
    later.node()->addDispatcher(
        kiv::gui::CLICK, kiv::gui::makeDispatcher(later.view.get(), Recorder{screen.log, "walk"}));
    screen.press(10, 10);
    EXPECT_EQ(screen.take(), (Log{"walk", "click b"}));
}

TEST(EventHandler, TextFocusIsKeptOrDroppedByWhereThePressLands) {
    Screen screen;
    screen.add(screen.root, "field", TestInput::FOCUS, 200, 30, 10, 10);
    screen.add(screen.root, "button", TestInput::CLICK, 50, 30, 300, 10);
    auto& handler = screen.services.handler;
    screen.frame();

    // No field focused: typing is dropped and is not input.
    handler.textInput("x");
    handler.textEditing("か", 0, 1);
    EXPECT_FALSE(handler.hasInput());

    // Focusing logs SET_TEXT_FOCUS first; then the focus callback runs in the same frame with
    // empty input and editing halves.
    screen.press(20, 20);
    EXPECT_EQ(screen.take(), (Log{"focus field", "input field [|]"}));

    // Typing without pressing reaches the field.
    handler.textInput("a");
    screen.frame();
    handler.textEditing("か", 0, 1);
    screen.frame();
    handler.textInput("BACKSPACE");
    screen.frame();
    EXPECT_EQ(screen.take(),
              (Log{"input field [a|]", "input field [|か]", "input field [BACKSPACE|]"}));

    // A press on empty space keeps the focus and still feeds the field.
    screen.press(700, 500);
    EXPECT_EQ(screen.take(), (Log{"input field [|]"}));
    EXPECT_TRUE(handler.getFocusNode());

    // A press on a click atom elsewhere resets the field, fires, and drops the focus.
    screen.press(310, 20);
    EXPECT_EQ(screen.take(), (Log{"blur field", "click button"}));
    EXPECT_FALSE(handler.getFocusNode());
    handler.textInput("b");
    EXPECT_FALSE(handler.hasInput());
}

TEST(EventHandler, WheelStepsGoToTheScrollAreaUnderTheMouse) {
    using C = TestInput;
    struct Case {
        const char* name;
        std::function<void(Screen&)> build;
        std::int32_t x, y;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"inside",
         [](Screen& s) { s.add(s.root, "s", C::WHEEL, 100, 100); },
         50,
         50,
         {"wheel s 0,-3"}},
        {"outside", [](Screen& s) { s.add(s.root, "s", C::WHEEL, 100, 100); }, 150, 50, {}},
        {"negative positions still reach a covering area",
         [](Screen& s) { s.add(s.root, "s", C::WHEEL, 100, 100, -50, -50); },
         -10,
         -10,
         {"wheel s 0,-3"}},
        {"the nested area wins",
         [](Screen& s) {
             auto outer = s.add(s.root, "outer", C::WHEEL, 300, 300);
             s.add(outer, "inner", C::WHEEL, 100, 100);
         },
         50,
         50,
         {"wheel inner 0,-3"}},
        {"a higher layer wins",
         [](Screen& s) {
             s.add(s.root, "low", C::WHEEL, 300, 300);
             s.add(s.root, "high", C::WHEEL, 100, 100).onLayer(4);
         },
         50,
         50,
         {"wheel high 0,-3"}},
        {"on one layer the first stays",
         [](Screen& s) {
             s.add(s.root, "first", C::WHEEL, 300, 300);
             s.add(s.root, "second", C::WHEEL, 100, 100);
         },
         50,
         50,
         {"wheel first 0,-3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        c.build(screen);
        screen.frame();
        // The position picks the area and the scroll gives the delta; both name the window, and
        // the callback logs the delta as dx,dy.
        screen.services.handler.wheelPosition(WINDOW, c.x, c.y);
        screen.services.handler.wheelScroll(WINDOW, 0, -3);
        screen.frame();
        EXPECT_EQ(screen.take(), c.expected);
        screen.frame();
        EXPECT_EQ(screen.take(), Log{});
    }
}

// The press at (10,10) lies in both s and b, while the wheel at (100,100) lies only in s. Both
// arrive in the same frame, the click logged before the wheel.
TEST(EventHandler, AWheelStepAndAClickInOneFrameBothArrive) {
    Screen screen;
    auto area = screen.add(screen.root, "s", TestInput::WHEEL, 300, 300);
    screen.add(area, "b", TestInput::CLICK, 50, 50);
    screen.services.handler.wheelPosition(WINDOW, 100, 100);
    screen.services.handler.wheelScroll(WINDOW, 0, 2);
    screen.services.handler.buttonDown(WINDOW, 10, 10);
    screen.services.handler.buttonUp();
    screen.frame();
    EXPECT_EQ(screen.take(), (Log{"click b", "wheel s 0,2"}));
}

TEST(EventHandler, EveryWheelStepOfAFrameCounts) {
    constexpr const char* OTHER = "other-window";
    // In the range case dx = most + 1 + 5 and dy = least - 1 - 5; the expected delta stays at the
    // limits instead of wrapping.
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    struct Step {
        std::string window;
        std::int32_t dx, dy;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Log expected;
    };
    // In the mixed case the axes add separately: 0 + 1 + 0 = 1 and -2 + 1 - 3 = -4. The window
    // cases show that a step over another window discards the sum so far, so only the last
    // unbroken run over this window counts.
    const std::vector<Case> cases = {
        {"steps add up", {{WINDOW, 0, -1}, {WINDOW, 0, -1}, {WINDOW, 0, -1}}, {"wheel s 0,-3"}},
        {"up and down mixed", {{WINDOW, 0, -2}, {WINDOW, 1, 1}, {WINDOW, 0, -3}}, {"wheel s 1,-4"}},
        {"a sum past the range stays at its edge",
         {{WINDOW, most, least}, {WINDOW, 1, -1}, {WINDOW, 5, -5}},
         {"wheel s " + std::to_string(most) + "," + std::to_string(least)}},
        {"steps over another window before are dropped",
         {{OTHER, 0, -5}, {WINDOW, 0, -1}, {WINDOW, 0, -1}},
         {"wheel s 0,-2"}},
        {"the wheel left for another window: nothing here moves",
         {{WINDOW, 0, -5}, {OTHER, 0, -1}},
         {}},
        {"back over this window: only the last run counts",
         {{WINDOW, 0, -5}, {OTHER, 0, -1}, {WINDOW, 0, 2}},
         {"wheel s 0,2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        screen.add(screen.root, "s", TestInput::WHEEL, 100, 100);
        screen.frame();
        for (const Step& step : c.steps) {
            // Each step re-sends the position (50,50), which always lies inside s; only the window
            // name varies between steps.
            screen.services.handler.wheelPosition(step.window, 50, 50);
            screen.services.handler.wheelScroll(step.window, step.dx, step.dy);
        }
        screen.frame();
        EXPECT_EQ(screen.take(), c.expected);
    }
}

TEST(EventHandler, WheelStepsThatFoundNoScrollAreaEndWithTheirFrame) {
    Screen screen;
    screen.add(screen.root, "s", TestInput::WHEEL, 100, 100);
    screen.frame();
    screen.services.handler.wheelPosition(WINDOW, 300, 300);  // beside the area
    screen.services.handler.wheelScroll(WINDOW, 0, -7);
    // The -7 found no area and is not carried over: the next frame delivers only the -1.
    screen.frame();
    EXPECT_EQ(screen.take(), Log{});
    screen.services.handler.wheelPosition(WINDOW, 50, 50);
    screen.services.handler.wheelScroll(WINDOW, 0, -1);
    screen.frame();
    EXPECT_EQ(screen.take(), Log{"wheel s 0,-1"});
    // a later press under the last wheel position delivers no step again
    screen.press(50, 50);
    // The area's wheel callback still runs on this press frame, but with 0,0, since the -1 was
    // spent in its own frame.
    EXPECT_EQ(screen.take(), Log{"wheel s 0,0"});
}

TEST(EventHandler, AFocusedFieldThatDiesIsNeverTouched) {
    Screen screen;
    // Holding the copy in a unique_ptr lets the test end this handle's life at a chosen point.
    auto field =
        std::make_unique<TestInput>(screen.add(screen.root, "field", TestInput::FOCUS, 200, 30));
    // No frame has run yet, so the tree is built in the same frame that takes the press.
    screen.press(10, 10);
    ASSERT_TRUE(screen.services.handler.getFocusNode());
    screen.take();

    // The field's page goes away (say, a new fiscal year rebuilt the tree).
    screen.root.children->clear();
    field.reset();
    screen.frame();
    auto& handler = screen.services.handler;
    EXPECT_FALSE(handler.getFocusNode());
    handler.textInput("x");
    EXPECT_FALSE(handler.hasInput());
    // A press elsewhere has no old focus to reset.
    screen.add(screen.root, "b", TestInput::CLICK, 50, 50, 300, 300);
    // Only the click is logged; no blur line appears for the field that died.
    screen.press(310, 310);
    EXPECT_EQ(screen.take(), Log{"click b"});
}

TEST(EventHandler, AClickThatDestroysTheFocusedOrScrolledNodeStopsTheirCallbacks) {
    Screen screen;
    // A row that is both a text field and a click target, inside a scroll area; its click
    // removes the whole area.
    auto area =
        std::make_unique<TestInput>(screen.add(screen.root, "area", TestInput::WHEEL, 400, 400));
    auto row = std::make_unique<TestInput>(
        screen.add(*area, "row", TestInput::CLICK | TestInput::FOCUS, 200, 30));
    // This frame logs focus, input and click lines for the row; take() discards them.
    screen.press(10, 10);  // focus the row (the click fires too)
    screen.take();

    *row->action = [&] {
        screen.root.children->clear();
        area->children->clear();
        row.reset();
        area.reset();
    };
    // A wheel step over the area and a press on the row arrive in one frame.
    screen.services.handler.wheelPosition(WINDOW, 100, 100);
    screen.services.handler.wheelScroll(WINDOW, 0, 1);
    screen.services.handler.buttonDown(WINDOW, 10, 10);
    screen.frame();
    // Only the focus and click lines are expected: neither the row's input callback nor the area's
    // wheel callback runs after the click's action has removed them, and the focus is cleared.
    EXPECT_EQ(screen.take(), (Log{"focus row", "click row"}));
    EXPECT_FALSE(screen.services.handler.getFocusNode());
}

TEST(EventHandler, AStalePressedNodeThatDiesIsDropped) {
    Screen screen;
    // The area is a click target and the field inside it is a text candidate at the same origin.
    auto area =
        std::make_unique<TestInput>(screen.add(screen.root, "area", TestInput::CLICK, 400, 400));
    screen.add(*area, "field", TestInput::FOCUS, 100, 30);
    // The press lands on the field: the area was pressed first but is not the final hit,
    // so it stays pressed without firing.
    screen.press(10, 10);
    EXPECT_EQ(screen.take(), (Log{"focus field", "input field [|]"}));
    ASSERT_TRUE(screen.services.handler.getPressedNode());

    // The area goes away while still recorded as pressed; the next press on empty space logs
    // nothing and leaves no pressed node.
    screen.root.children->clear();
    area.reset();
    screen.press(700, 500);
    EXPECT_EQ(screen.take(), Log{});
    EXPECT_FALSE(screen.services.handler.getPressedNode());
}
