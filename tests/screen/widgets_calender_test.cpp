// Two date inputs of one owner sharing one calendar picker window, on a real (headless)
// frame loop: each picks its own date into its own field; the navigation steps months and
// years, returns to the start month and closes the window.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/molecules/form/form_item_component.hpp"
#include "gui/components/organisms/calender/calender_input_component.hpp"
#include "gui/components/organisms/calender/calender_picker_window_component.hpp"
#include "gui/theme.hpp"
#include "harness.hpp"
#include "store/store.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;
using namespace std::chrono;
namespace box = kiv::gui::box;

namespace {

// The picker at size 22: cells of 33, the strip on top, the weekday row under it.
constexpr int C = 33;
int day_x(int column) {
    return column * C + C / 2;
}
int day_y(int week) {
    return 2 * C + week * C + C / 2;
}
// The strip: previous year, previous month, month label (two cells), next month, next
// year, close.
constexpr int PREV_YEAR = C / 2, PREV_MONTH = C + C / 2, LABEL = 3 * C, NEXT_MONTH = 4 * C + C / 2,
              NEXT_YEAR = 5 * C + C / 2, CLOSE = 6 * C + C / 2, STRIP = C / 2;

// Two titled date inputs, "開始日" (2025-04-01) at the left and "終了日" (2024-02-10) at the
// right of a 640 x 120 window; their calendar buttons lie at x 279 and 619, y 43.
struct CalenderScene {
    std::shared_ptr<CalenderPickerWindowComponent> picker;
    std::shared_ptr<CalenderInputComponent> start, end;

    ChildGenerator build(kiv::gui::MOD mod) {
        const kiv::gui::ClassicTheme t;
        const auto& bg = t.form_color;
        const auto& field = t.form_input_color;
        picker = std::make_shared<CalenderPickerWindowComponent>(mod, t.font_sizes[2]);
        start = std::make_shared<CalenderInputComponent>(
            mod, 280, 29, field.r, field.g, field.b, field.a, box::CENTER,
            year{2025} / April / day{1}, 22, 0, 0, 0, picker->date_pikcer());
        end = std::make_shared<CalenderInputComponent>(
            mod, 280, 29, field.r, field.g, field.b, field.a, box::MIDDLE_LEFT,
            year{2024} / February / day{10}, 22, 0, 0, 0, picker->date_pikcer());
        auto left = std::make_shared<FormItemComponent>(mod, 300, 58, bg.r, bg.g, bg.b, bg.a,
                                                        box::TOP_LEFT, "開始日", 22, 255, 255, 255,
                                                        ChildGenerator(*start));
        auto right = std::make_shared<FormItemComponent>(mod, 300, 58, bg.r, bg.g, bg.b, bg.a,
                                                         box::TOP_RIGHT, "終了日", 22, 255, 255,
                                                         255, ChildGenerator(*end));
        return ChildGenerator(Scene(mod, [=, this](Scene& scene) {
            scene.append_child(left.get());
            scene.append_child(right.get());
            scene.append_child(picker.get());
        }));
    }
};

struct CalenderScreen : ::testing::Test {
    Harness h;
    CalenderScene scene;
    std::string picker_id;

    void SetUp() override {
        h.set_root([this](kiv::gui::MOD mod) { return scene.build(mod); }, 640, 120);
        h.step(2);
        picker_id = scene.picker->get_id();
    }
    bool open() { return h.store().windows.at(picker_id); }
    // A click inside the picker window.
    void click_picker(int x, int y) {
        const SDL_WindowID id = SDL_GetWindowID(h.sdl_window(picker_id));
        for (bool down : {true, false}) {
            SDL_Event event{};
            event.type = down ? SDL_EVENT_MOUSE_BUTTON_DOWN : SDL_EVENT_MOUSE_BUTTON_UP;
            event.button.windowID = id;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.down = down;
            event.button.clicks = 1;
            event.button.x = static_cast<float>(x);
            event.button.y = static_cast<float>(y);
            h.push(event);
            settle();
        }
    }
    // Runs frames until every capture has painted its backlog: until then the frame loop
    // neither rebuilds the tree nor takes input, so a rebuilt grid needs a few frames.
    void settle() {
        h.step(2);
        for (int i = 0; i < 50 && !h.engine().capturesIdle(); ++i) h.step();
        h.step();
    }
    void click_main(int x, int y) {
        h.click(x, y);
        settle();
    }
    // Pixels of one picker cell whose colour passes the test.
    int count(int x, int y, const std::function<bool(Rgba)>& test) {
        int n = 0;
        for (int j = y - C / 2; j < y + C / 2; ++j)
            for (int i = x - C / 2; i < x + C / 2; ++i) n += test(h.pixel(picker_id, i, j)) ? 1 : 0;
        return n;
    }
    int red(int column, int week) {
        return count(day_x(column), day_y(week),
                     [](Rgba p) { return p.r > 150 && p.g < 100 && p.b < 100; });
    }
    int dark(int column, int week) {
        return count(day_x(column), day_y(week),
                     [](Rgba p) { return p.r < 100 && p.g < 100 && p.b < 100; });
    }
    std::string start_text() { return scene.start->get_text()->text; }
    std::string end_text() { return scene.end->get_text()->text; }
};

// What the frames print while they run.
struct Log {
    std::ostringstream out;
    std::streambuf* old = std::cout.rdbuf(out.rdbuf());
    ~Log() { std::cout.rdbuf(old); }
    bool has(const std::string& line) const {
        return ("\n" + out.str()).find("\n" + line + "\n") != std::string::npos;
    }
};

}  // namespace

TEST_F(CalenderScreen, EachInputPicksItsOwnDateThroughTheSharedPicker) {
    EXPECT_FALSE(open());
    EXPECT_EQ(start_text(), "2025-04-01");
    EXPECT_EQ(end_text(), "2024-02-10");

    // The start input opens the picker on April 2025 (the 1st is a Tuesday).
    {
        Log log;
        click_main(279, 43);
        EXPECT_TRUE(log.has(" CalenderPickerWindowComponent::configure() update_table()"));
        EXPECT_TRUE(log.has("2025-04-01"));
        EXPECT_TRUE(log.has("CalenderPickerWIndwoConponent::check_capture()"));
    }
    ASSERT_TRUE(open());
    h.screenshot(picker_id, "calender_april_2025.png");
    EXPECT_EQ(dark(0, 0) + red(0, 0), 0);  // before the 1st: empty
    EXPECT_GT(dark(2, 0), 0);              // "01" on Tuesday, in black
    EXPECT_GT(red(0, 3), 0);               // "20" on Sunday, in red
    EXPECT_GT(red(6, 0), 0);               // "05" on Saturday, in red
    EXPECT_EQ(dark(4, 4) + red(4, 4), 0);  // after the 30th: empty

    // A click on an empty place does nothing.
    click_picker(day_x(0), day_y(0));
    EXPECT_TRUE(open());
    // The 20th goes into the start input only, and the window closes.
    {
        Log log;
        click_picker(day_x(0), day_y(3));
        EXPECT_TRUE(log.has("CalenderInputComponent date_click -> 2025-04-20"));
    }
    EXPECT_FALSE(open());
    EXPECT_EQ(start_text(), "2025-04-20");
    EXPECT_EQ(end_text(), "2024-02-10");

    // The end input opens it on February 2024 (a Thursday); the 29th ends the month.
    click_main(619, 43);
    ASSERT_TRUE(open());
    h.screenshot(picker_id, "calender_february_2024.png");
    EXPECT_GT(dark(4, 0), 0);  // "01"
    EXPECT_GT(dark(4, 4), 0);  // "29"
    EXPECT_EQ(dark(5, 4) + red(5, 4), 0);
    click_picker(day_x(4), day_y(4));
    EXPECT_FALSE(open());
    EXPECT_EQ(end_text(), "2024-02-29");
    EXPECT_EQ(start_text(), "2025-04-20");
    h.screenshot("calender_inputs.png");
}

TEST_F(CalenderScreen, NavigationStepsMonthsAndYearsAndReturnsToTheStart) {
    click_main(619, 43);  // February 2024
    ASSERT_TRUE(open());
    // Next month: March 2024 starts on a Friday.
    click_picker(NEXT_MONTH, STRIP);
    EXPECT_EQ(dark(4, 0), 0);
    EXPECT_GT(dark(5, 0), 0);
    // One year back: March 2023 starts on a Wednesday.
    click_picker(PREV_YEAR, STRIP);
    EXPECT_GT(dark(3, 0), 0);
    EXPECT_EQ(dark(2, 0), 0);
    h.screenshot(picker_id, "calender_march_2023.png");
    // One year on and one month back: February 2024 again.
    click_picker(NEXT_YEAR, STRIP);
    click_picker(PREV_MONTH, STRIP);
    EXPECT_GT(dark(4, 0), 0);
    EXPECT_GT(dark(4, 4), 0);
    // Away again, then back to the start month with a click on the label.
    click_picker(NEXT_MONTH, STRIP);
    click_picker(NEXT_MONTH, STRIP);
    click_picker(LABEL, STRIP);
    EXPECT_GT(dark(4, 0), 0);
    EXPECT_GT(dark(4, 4), 0);
    EXPECT_TRUE(open());
    // Picking after steps hands over the shown month's day.
    click_picker(NEXT_MONTH, STRIP);
    click_picker(day_x(5), day_y(0));  // 1 March 2024
    EXPECT_EQ(end_text(), "2024-03-01");
    // Opening again starts at the input's own date, not the month shown last.
    click_main(619, 43);
    EXPECT_GT(dark(4, 4), 0);  // February 2024's 29th
    // The close button closes without a pick.
    click_picker(CLOSE, STRIP);
    EXPECT_FALSE(open());
    EXPECT_EQ(end_text(), "2024-03-01");
}

TEST_F(CalenderScreen, AnotherInputsButtonClosesTheOpenPickerWithoutAPick) {
    click_main(279, 43);
    ASSERT_TRUE(open());
    click_main(619, 43);
    EXPECT_FALSE(open());
    EXPECT_EQ(start_text(), "2025-04-01");
    EXPECT_EQ(end_text(), "2024-02-10");
    // Opening again through the start input: its callback, not the end input's, is called.
    click_main(279, 43);
    click_picker(day_x(3), day_y(0));  // 2 April 2025
    EXPECT_EQ(start_text(), "2025-04-02");
    EXPECT_EQ(end_text(), "2024-02-10");
}
