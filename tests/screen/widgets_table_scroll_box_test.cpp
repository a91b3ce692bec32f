// A page of records in a table scroll box: fixed header, wheel scrolling, row highlight.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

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

struct Entry {
    int number;
    std::string description;
    std::string amount;
};

std::list<Entry> entries(int count) {
    const char* descriptions[] = {"現金売上",   "普通預金への振替", "事務用品の購入",
                                  "家賃の支払", "売掛金の回収",     "交通費"};
    std::list<Entry> list;
    for (int i = 0; i < count; ++i)
        list.push_back({i + 1, descriptions[i % 6], std::to_string((i + 1) * 1100) + "円"});
    return list;
}

// Window 600 x 400 in the middle of an 800 x 600 window: at (100, 100).
constexpr int left = 100, top = 100;
constexpr unsigned header_h = 29, row_h = 24;
const std::vector<unsigned> widths{80, 360, 300};  // 740: 140 wider than the window
const Rgba header_colour{80, 80, 200, 255}, row_colour{255, 255, 255, 255};

using Table = TableScrollBoxComponent;

std::shared_ptr<Table> build_table(kiv::gui::MOD mod, int count) {
    std::function<std::list<TdComponent>()> header = TableHeaderGenerator(
        mod, header_h, widths, 80, 80, 200, 255, 22, 255, 255, 255, {"番号", "摘要", "金額"});
    std::function<std::list<TdComponent>(Entry)> row = [mod](Entry e) {
        std::list<TdComponent> cells;
        const std::string texts[] = {std::to_string(e.number), e.description, e.amount};
        for (std::size_t i = 0; i < 3; ++i) {
            BoxTextComponent cell(mod, widths[i], row_h, 255, 255, 255, 255, kiv::gui::box::CENTER,
                                  false, texts[i], 18, 0, 0, 0);
            cells.emplace_back(mod, [cell]() mutable { return cell(); });
        }
        return cells;
    };
    return std::make_shared<Table>(mod, 600, 400, kiv::gui::box::CENTER, static_cast<int>(row_h),
                                   60, 60, 60, 255, header_h, row_h, widths, entries(count), header,
                                   row);
}

// Shows a table of `count` records, held by `table`, in an 800 x 600 window.
void show_table(Harness& h, std::shared_ptr<Table>& table, int count) {
    h.set_root(
        [&table, count](kiv::gui::MOD mod) {
            table = build_table(mod, count);
            return ChildGenerator(Scene(mod, [&table](Scene& s) { s.append_child(table.get()); }));
        },
        800, 600);
}

bool near(Rgba a, Rgba b) {
    auto close = [](int x, int y) { return x - y <= 3 && y - x <= 3; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

}  // namespace

TEST(TableScrollBox, ShowsAPageUnderAFixedHeaderAndScrollsWithTheWheel) {
    Harness h;
    std::shared_ptr<Table> table;
    show_table(h, table, 24);
    h.step(4);
    // Background bands around the window, header on top, first rows below it.
    EXPECT_EQ(h.pixel(50, 50), (Rgba{60, 60, 60, 255}));
    EXPECT_EQ(h.pixel(left + 1, top + 1), header_colour);
    EXPECT_EQ(h.pixel(left + 599, top + 1), header_colour);  // wider than the window
    EXPECT_EQ(h.pixel(left + 1, top + header_h + 1), row_colour);
    EXPECT_EQ(h.pixel(left + 600, top + header_h + 1), (Rgba{60, 60, 60, 255}));
    h.screenshot("widgets_table_scroll_box.png");

    // 24 rows of 24 under a header of 29: 605 high in a window of 400, range -205 .. 0.
    // Two notches down move the body 48 up; the header stays.
    h.wheel(left + 300, top + 200, 0, -2);
    h.step(3);
    EXPECT_EQ(h.pixel(left + 1, top + 1), header_colour);
    EXPECT_EQ(h.pixel(left + 1, top + header_h + 1), row_colour);
    h.screenshot("widgets_table_scroll_box_scrolled.png");
    // Far down: the last row's bottom edge meets the window's bottom edge.
    h.wheel(left + 300, top + 200, 0, -20);
    h.step(3);
    EXPECT_EQ(h.pixel(left + 1, top + 1), header_colour);
    EXPECT_EQ(h.pixel(left + 1, top + 399), row_colour);
    EXPECT_EQ(h.pixel(left + 1, top + 400), (Rgba{60, 60, 60, 255}));
    h.screenshot("widgets_table_scroll_box_bottom.png");
    // Sideways by the 140 the columns are wider: header and body move together.
    h.wheel(left + 300, top + 200, -20, 0);
    h.step(3);
    EXPECT_EQ(h.pixel(left + 599, top + 1), header_colour);
    EXPECT_EQ(h.pixel(left + 599, top + 399), row_colour);
}

TEST(TableScrollBox, HighlightsTheRowUnderTheMouse) {
    Harness h;
    std::shared_ptr<Table> table;
    show_table(h, table, 24);
    h.step(3);
    // The third row: from top + 29 + 48 to 24 lower.
    const int row3 = top + static_cast<int>(header_h + 2 * row_h);
    h.mouse_move(left + 500, row3 + 12);
    // Frames that write captures skip the event pump: wait until the pointer is seen.
    kiv::screen::step_until(h, [&] { return h.pixel(left + 590, row3 + 1) != row_colour; });
    // White under (40, 40, 40, 128): about 147 on each channel.
    const Rgba tinted{147, 147, 147, 255};
    EXPECT_TRUE(near(h.pixel(left + 590, row3 + 1), tinted)) << h.pixel(left + 590, row3 + 1);
    EXPECT_TRUE(near(h.pixel(left + 590, row3 + 22), tinted));
    EXPECT_EQ(h.pixel(left + 590, row3 - 2), row_colour);
    EXPECT_EQ(h.pixel(left + 590, row3 + 25), row_colour);
    h.screenshot("widgets_table_scroll_box_highlight.png");
    // Over the header no row lights up.
    h.mouse_move(left + 500, top + 10);
    kiv::screen::step_until(h, [&] { return h.pixel(left + 590, row3 + 1) == row_colour; });
    EXPECT_EQ(h.pixel(left + 590, top + header_h + 1), row_colour);
}

TEST(TableScrollBox, WithoutRecordsOnlyTheHeaderShows) {
    Harness h;
    std::shared_ptr<Table> table;
    show_table(h, table, 0);
    h.step(3);
    EXPECT_EQ(h.pixel(left + 1, top + 1), header_colour);
    EXPECT_EQ(h.pixel(left + 1, top + header_h + 1), (Rgba{40, 40, 40, 255}));
    // Nothing to scroll vertically.
    h.wheel(left + 300, top + 100, 0, -3);
    h.step(3);
    EXPECT_EQ(h.pixel(left + 1, top + 1), header_colour);
}

TEST(TableScrollBox, ACopyDrivesTheSameContent) {
    Harness h;
    std::shared_ptr<Table> table, copy;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            table = build_table(mod, 24);
            copy = std::make_shared<Table>(*table);
            return ChildGenerator(Scene(mod, [&](Scene& s) { s.append_child(copy.get()); }));
        },
        800, 600);
    h.step(3);
    EXPECT_EQ(h.pixel(left + 1, top + 1), header_colour);
    table.reset();  // the copy alone keeps everything alive
    h.wheel(left + 300, top + 200, 0, -20);
    h.step(3);
    EXPECT_EQ(h.pixel(left + 1, top + 399), row_colour);
}

TEST(TableScrollBox, APageBuiltOnAWorkerThreadIsShownOnTheGuiThread) {
    Harness h;
    std::shared_ptr<Table> table;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                if (table) s.append_child(table.get());
            }));
        },
        800, 600);
    h.step();
    // As the paged tables do: build the page apart, hand it over when it is finished.
    std::thread worker([&] { table = build_table(h.mod(), 24); });
    worker.join();
    EXPECT_TRUE(kiv::screen::step_until(
        h, [&] { return h.pixel(left + 1, top + header_h + 1) == row_colour; }));
    EXPECT_EQ(h.pixel(left + 1, top + 1), header_colour);
}
