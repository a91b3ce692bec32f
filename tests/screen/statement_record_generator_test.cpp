// The cells of a statement line: the account name and the amount in decimal ("-" before a negative
// one, no grouping), each centred in a white cell of its column. Each row is drawn beside the
// texts it should show, drawn on their own in cells of the same size, and their ink compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/molecules/table/placed_table_row_component.hpp"
#include "gui/components/organisms/financial_statement/financial_statement_table_record_generator.hpp"
#include "harness.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

struct Ink {
    int left = -1, right = -1;
    bool operator==(const Ink&) const = default;
};

void PrintTo(const Ink& ink, std::ostream* out) {
    *out << "ink " << ink.left << ".." << ink.right;
}

// Where the dark pixels of a cell's text lie, across the cell at (x, y).
Ink ink(const Harness& h, int x, int y, int w, int rows) {
    Ink found;
    for (int dy = 0; dy < rows; ++dy)
        for (int dx = 0; dx < w; ++dx) {
            const Rgba p = h.pixel(x + dx, y + dy);
            if ((p.r + p.g + p.b) / 3 >= 128) continue;
            if (found.left < 0 || dx < found.left) found.left = dx;
            found.right = std::max(found.right, dx);
        }
    return found;
}

struct LineCase {
    std::string name;
    std::int32_t money;
    std::string amount;  // as it must read
};

}  // namespace

TEST(StatementRecordGenerator, ShowsTheNameAndTheAmountInDecimalInWhiteCells) {
    const std::vector<LineCase> cases{{"現金", 1000, "1000"},
                                      {"売掛金", -300, "-300"},
                                      {"商品", 50, "50"},
                                      {"未払金", -2147483647 - 1, "-2147483648"}};
    constexpr int row = 24, column = 250, reference_x = 520;
    Harness h;
    std::vector<std::shared_ptr<Component>> parts;
    h.set_root([&](kiv::gui::MOD mod) {
        const FinancialStatementTableRecordGenerator record(mod, row, {column, column}, 18);
        auto scene = std::make_shared<std::vector<std::pair<Component*, Component*>>>();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            kiv::format::FinancialStatement line;
            line.account_name = cases[i].name;
            line.money = cases[i].money;
            const int y = static_cast<int>(i) * 2 * row;
            parts.push_back(std::make_shared<PlacedTableRowComponent>(
                mod, 0, y, 2 * column, row, row, std::vector<unsigned>{column, column},
                record(line)));
            scene->emplace_back(parts.back().get(), nullptr);
            // the texts on their own, in cells of the same size beside the row
            for (int c = 0; c < 2; ++c) {
                parts.push_back(std::make_shared<RectComponent>(mod, reference_x + c * column, y,
                                                                column - 1, row - 1, 0, 0, 0, 0));
                auto* holder = parts.back().get();
                parts.push_back(std::make_shared<BoxTextComponent>(
                    mod, column - 1, row - 1, 255, 255, 255, 255, kiv::gui::box::CENTER, false,
                    c == 0 ? cases[i].name : cases[i].amount, 18, 0, 0, 0));
                scene->emplace_back(holder, parts.back().get());
            }
        }
        return ChildGenerator(Scene(mod, [scene](Scene& s) {
            for (const auto& [holder, content] : *scene) {
                s.append_child(holder);
                if (content != nullptr) holder->append_child(content);
            }
        }));
    });
    h.step(2);
    h.screenshot("statement_record_generator.png");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int y = static_cast<int>(i) * 2 * row;
        for (int c = 0; c < 2; ++c) {
            // a white cell one pixel short of its column and row, on the row's far side
            const int x = c * column;
            EXPECT_EQ(h.pixel(x, y + 5), (Rgba{40, 40, 40, 255}));
            EXPECT_EQ(h.pixel(x + 1, y + 1), (Rgba{255, 255, 255, 255}));
            EXPECT_EQ(h.pixel(x + column - 1, y + row - 1), (Rgba{255, 255, 255, 255}));
            const Ink shown = ink(h, x + 1, y + 1, column - 1, row - 1);
            EXPECT_GE(shown.left, 0) << cases[i].name << " column " << c;
            EXPECT_EQ(shown, ink(h, reference_x + x, y, column - 1, row - 1))
                << cases[i].name << " column " << c;
        }
    }
}
