// Header rows made by the table header generator, laid out by a real table.
#include <gtest/gtest.h>

#include <memory>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/molecules/table/table_header_generator.hpp"
#include "harness.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

// Two tables get their header rows from one generator, one table at the top and one at the bottom
// of a 600 x 100 window. The test expects both rows to come out the same, so a second call must
// fill the columns again rather than return an empty row.
TEST(TableHeaderGenerator, FillsTheFirstColumnsWithTitledCellsOnEveryCall) {
    Harness h;
    std::shared_ptr<BoxComponent> first, second;
    std::shared_ptr<TableComponent> first_table, second_table;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            // The widths sum to 570, the width of each holder box. Only three titles are given, so
            // cells are expected only up to x 450 (100 + 150 + 200).
            const std::vector<unsigned> widths{100, 150, 200, 60, 60};
            std::function<std::list<TdComponent>()> generator = TableHeaderGenerator(
                mod, 30, widths, 80, 80, 200, 255, 22, 255, 255, 255, {"日付", "摘要", "金額"});
            std::list<TrComponent> rows1, rows2;
            // Each table gets a single row, holding the cells of one generator call.
            rows1.emplace_back(mod, generator());
            rows2.emplace_back(mod, generator());
            first_table = std::make_shared<TableComponent>(mod, 30, widths, rows1);
            second_table = std::make_shared<TableComponent>(mod, 30, widths, rows2);
            first = std::make_shared<BoxComponent>(mod, 570, 30, kiv::gui::box::TOP_LEFT);
            second = std::make_shared<BoxComponent>(mod, 570, 30, kiv::gui::box::BOTTOM_LEFT);
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                s.append_child(first.get());
                first->append_child(first_table.get());
                s.append_child(second.get());
                second->append_child(second_table.get());
            }));
        },
        600, 100);
    // Two frames are stepped before any pixel is read, so both tables have been drawn.
    h.step(2);
    // The header colour is the one passed to the generator; the test expects the background colour
    // wherever no cell draws.
    const Rgba header{80, 80, 200, 255}, background{40, 40, 40, 255};
    // The first table's row starts at y 0 and the second's at 70, since the 30-high bottom box
    // ends at the window's bottom edge (100 - 30).
    for (const int top : {0, 70}) {
        // Cell backgrounds at the columns' left edges and just before the next column.
        for (const int x : {0, 99, 100, 249, 250, 449}) EXPECT_EQ(h.pixel(x, top + 1), header) << x;
        // No title for the last two columns.
        EXPECT_EQ(h.pixel(460, top + 15), background) << top;
        // Some white title pixels in the first cell.
        bool text = false;
        // This scans the first cell from 4 to 26 below its top for a pixel in the title colour
        // (255, 255, 255), stopping at the first one found.
        for (int x = 0; x < 60 && !text; ++x)
            for (int y = top + 4; y < top + 26 && !text; ++y)
                text = h.pixel(x, y) == Rgba{255, 255, 255, 255};
        EXPECT_TRUE(text) << top;
    }
    h.screenshot("widgets_table_header.png");
}
