// A turn of the wheel moves a list as far however the event pump slices it into frames: the
// steps that arrive within one frame move a table exactly as far as the same steps one a frame.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/molecules/table/table_header_generator.hpp"
#include "gui/components/molecules/table_scroll_box/table_scroll_box_component.hpp"
#include "harness.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

using Table = TableScrollBoxComponent;

// A table of 600 x 400 at (100, 100) of an 800 x 600 window; one wheel unit moves it one row.
constexpr int left = 100, top = 100, rows = 200;
constexpr unsigned header_h = 29, row_h = 24;
const std::vector<unsigned> widths{200, 400};

// Each row has a colour of its own, so the row at the top of the body tells how far the table
// moved.
Rgba row_colour(int row) {
    return {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(255 - row), 90, 255};
}
int row_of(Rgba colour) {
    return colour.g == 255 - colour.r && colour.b == 90 ? colour.r : -1;
}

std::shared_ptr<Table> build_table(kiv::gui::MOD mod) {
    std::function<std::list<TdComponent>()> header = TableHeaderGenerator(
        mod, header_h, widths, 80, 80, 200, 255, 18, 255, 255, 255, {"番号", "摘要"});
    std::function<std::list<TdComponent>(int)> row = [mod](int i) {
        const Rgba c = row_colour(i);
        std::list<TdComponent> cells;
        for (unsigned w : widths) {
            BoxTextComponent cell(mod, w, row_h, c.r, c.g, c.b, 255, kiv::gui::box::CENTER, false,
                                  std::to_string(i + 1), 16, 0, 0, 0);
            cells.emplace_back(mod, [cell]() mutable { return cell(); });
        }
        return cells;
    };
    std::list<int> records(rows);
    std::iota(records.begin(), records.end(), 0);
    return std::make_shared<Table>(mod, 600, 400, kiv::gui::box::CENTER, static_cast<int>(row_h),
                                   60, 60, 60, 255, header_h, row_h, widths, records, header, row);
}

// The row whose top lies at the body's top edge, and the one five rows below it; -1 when the
// pixel shows no row.
int top_row(const Harness& h) {
    return row_of(h.pixel(left + 2, top + static_cast<int>(header_h) + 1));
}
int sixth_row(const Harness& h) {
    return row_of(h.pixel(left + 2, top + static_cast<int>(header_h + 5 * row_h) + 1));
}

bool wheel_queued() {
    return SDL_HasEvent(SDL_EVENT_MOUSE_WHEEL);
}

// Shows a fresh table at its top; `table` holds it.
void show_table(Harness& h, std::shared_ptr<Table>& table) {
    h.set_root(
        [&table](kiv::gui::MOD mod) {
            table = build_table(mod);
            return ChildGenerator(Scene(mod, [&table](Scene& s) { s.append_child(table.get()); }));
        },
        800, 600);
    ASSERT_TRUE(kiv::screen::step_until(h, [&] { return top_row(h) == 0; }));
}

// The pointer rests low in the body, away from the rows that are read (it lights its own up).
constexpr int wheel_x = left + 300, wheel_y = top + 350;

}  // namespace

TEST(WheelTurn, StepsWithinOneFrameMoveAListAsFarAsStepsOneAFrame) {
    struct Case {
        const char* name;
        std::vector<float> steps;  // wheel units, up positive
    };
    const std::vector<Case> cases = {
        {"three down", {-1, -1, -1}},
        {"twelve down", std::vector<float>(12, -1)},
        {"a fast turn of sixty", std::vector<float>(60, -1)},
        {"down and up mixed", {-1, -1, -1, 1, -1, 1, -1, -1}},
        {"steps of several units", {-2, -3, 1}},
    };
    Harness h;
    std::shared_ptr<Table> table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // every running sum stays at or below 0: the table never meets its top limit on the way
        const int expected =
            -static_cast<int>(std::accumulate(c.steps.begin(), c.steps.end(), 0.0F));

        show_table(h, table);
        h.settle();
        for (float dy : c.steps) h.wheel(wheel_x, wheel_y, 0, dy);
        h.step();
        ASSERT_FALSE(wheel_queued()) << "the steps were not pumped in one frame";
        EXPECT_TRUE(kiv::screen::step_until(h, [&] { return top_row(h) == expected; }))
            << "in one frame: row " << top_row(h);
        h.step(3);
        EXPECT_EQ(top_row(h), expected) << "in one frame";
        EXPECT_EQ(sixth_row(h), expected + 5) << "in one frame";
        if (c.steps.size() == 60) h.screenshot("wheel_turn_one_frame.png");

        show_table(h, table);
        for (float dy : c.steps) {
            h.settle();
            h.wheel(wheel_x, wheel_y, 0, dy);
            h.step();
            ASSERT_FALSE(wheel_queued()) << "a step was left for a later frame";
        }
        EXPECT_TRUE(kiv::screen::step_until(h, [&] { return top_row(h) == expected; }))
            << "one a frame: row " << top_row(h);
        h.step(3);
        EXPECT_EQ(top_row(h), expected) << "one a frame";
        EXPECT_EQ(sixth_row(h), expected + 5) << "one a frame";
    }
}
