// A name the font draws nothing of (zero-width characters, a lone soft hyphen or byte-order mark,
// combining marks with nothing to combine with, a tag character, a line break) among ordinary
// ones: in the account-item picker, the subsidiary book's description list and a statement
// table's rows, drawn live and through a capture. It is a blank, not a fault: every other item
// and the window around it are drawn, a click on its button still chooses it, and no failed
// check is reported for it. Such a name once stopped its window's drawing in every frame.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "../unit/cout_capture.hpp"
#include "atoms_scene.hpp"
#include "config/capture.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/molecules/table/placed_table_row_component.hpp"
#include "gui/components/organisms/financial_statement/financial_statement_table_record_generator.hpp"
#include "gui/theme.hpp"
#include "harness.hpp"
#include "ink_marks.hpp"
#include "named_lists.hpp"
#include "numbered_names.hpp"
#include "widgets_input.hpp"

using kiv::screen::NamedList;
using kiv::screen::Rgba;

namespace {

enum class BlankPlace { account_items, descriptions, statement_rows, captured_statement_rows };

struct BlankName {
    const char* name;
    const char* text;
};

const BlankName blank_names[] = {
    {"zero_width_only", "\u200B\u200D\u2060\uFEFF\u00AD"},
    {"soft_hyphen_alone", "\u00AD"},
    {"byte_order_mark_alone", "\uFEFF"},
    {"combining_marks_only", "\u0301\u0308\u0323"},
    {"tag_character", "\U000E0041"},
    {"line_break_only", "\n"},
};

void PrintTo(const BlankName& blank, std::ostream* out) {
    *out << blank.name;
}

void PrintTo(BlankPlace place, std::ostream* out) {
    *out << static_cast<int>(place);
}

constexpr std::size_t blank_index = 1;
constexpr std::size_t blank_count = 6;

std::string listed_name(std::size_t index, const BlankName& blank) {
    return index == blank_index ? std::string(blank.text)
                                : kiv::screen::numbered_name(static_cast<unsigned>(index), 6);
}

bool reports_a_failure(const std::string& printed) {
    for (const char* mark : {"[CHECK", "zero width", "failed to draw"})
        if (printed.find(mark) != std::string::npos) return true;
    return false;
}

using BlankCase = std::tuple<BlankPlace, BlankName>;

class BlankNames : public ::testing::TestWithParam<BlankCase>, protected kiv::screen::NamedLists {
  protected:
    // Statement rows of a name cell and an amount cell, one row per name, every other row's
    // amount its index.
    static constexpr int row = 24, column = 200;
    std::vector<std::shared_ptr<Component>> rows;
    std::shared_ptr<CaptureComponent> capture;

    void show_statement(const BlankName& blank, bool captured) {
        h.set_root(
            [&, captured](kiv::gui::MOD mod) {
                const FinancialStatementTableRecordGenerator record(mod, row, {column, column}, 18);
                for (std::size_t i = 0; i < blank_count; ++i) {
                    kiv::format::FinancialStatement line;
                    line.account_name = listed_name(i, blank);
                    line.money = static_cast<std::int32_t>(1000 + i);
                    rows.push_back(std::make_shared<PlacedTableRowComponent>(
                        mod, 0, static_cast<std::int32_t>(i) * row, 2 * column, row, row,
                        std::vector<unsigned>{column, column}, record(line)));
                }
                capture = std::make_shared<CaptureComponent>(
                    mod, captured ? kiv::config::capture::ON : kiv::config::capture::OFF);
                return ChildGenerator(kiv::screen::Scene(mod, [this](kiv::screen::Scene& s) {
                    s.append_child(capture.get());
                    for (auto& placed : rows) capture->append_child(placed.get());
                }));
            },
            2 * column, 240);
        h.settle();
        h.step(2);
        shown.window = h.main_window();
        // the white cell, inside its column's one-pixel rule
        shown.item = [](std::size_t i) {
            return SDL_Rect{1, static_cast<int>(i) * row + 1, column - 2, row - 2};
        };
        shown.ink = kiv::screen::dark_ink;
        shown.choice = false;
    }
};

std::string case_name(const ::testing::TestParamInfo<BlankCase>& info) {
    static const char* const places[] = {"account_items", "descriptions", "statement_rows",
                                         "captured_statement_rows"};
    return std::string(places[static_cast<int>(std::get<0>(info.param))]) + "_" +
           std::get<1>(info.param).name;
}

TEST_P(BlankNames, EveryOtherItemAndTheWindowAreDrawnAndTheBlankOneIsChosenWithNoReport) {
    const auto [place, blank] = GetParam();
    const std::string name = std::string(case_name({GetParam(), 0}));
    std::string printed;
    {
        // a failed check prints its located line on standard output, a view that failed to
        // draw is reported on standard error
        const kiv::test::StreamCapture out(std::cout);
        const kiv::test::StreamCapture err(std::cerr);
        switch (place) {
            case BlankPlace::account_items:
                show(
                    NamedList::account_items,
                    [&blank](std::size_t i) { return listed_name(i, blank); }, blank_count);
                break;
            case BlankPlace::descriptions:
                show(
                    NamedList::descriptions,
                    [&blank](std::size_t i) { return listed_name(i, blank); }, blank_count);
                break;
            case BlankPlace::statement_rows:
            case BlankPlace::captured_statement_rows:
                show_statement(blank, place == BlankPlace::captured_statement_rows);
                break;
        }
        h.step(3);
        printed = out.out.str() + err.out.str();
    }
    h.screenshot(shown.window, "blank_name_" + name + ".png");
    EXPECT_FALSE(reports_a_failure(printed)) << printed;

    // Every other item is drawn whole.
    for (std::size_t i = 0; i < blank_count; ++i) {
        if (i == blank_index) continue;
        const auto spots = kiv::screen::ink_spots(h, shown.window, shown.item(i), shown.ink);
        EXPECT_GE(spots.size(), 4u) << "item " << i << " is not drawn";
        EXPECT_FALSE(kiv::screen::ends_in_cut_mark(spots)) << "item " << i;
    }

    if (place == BlankPlace::statement_rows || place == BlankPlace::captured_statement_rows) {
        // The blank name's row is there, its amount beside it.
        const SDL_Rect amount{column + 1, static_cast<int>(blank_index) * row + 1, column - 2,
                              row - 2};
        EXPECT_GE(kiv::screen::ink_spots(h, shown.window, amount, kiv::screen::dark_ink).size(),
                  4u);
        return;
    }
    if (place == BlankPlace::account_items) {
        // The picker's title bar and its close icon.
        const auto bar = kiv::gui::ClassicTheme().operation_header_color;
        const Rgba bar_colour{kiv::gui::low_byte(bar.r), kiv::gui::low_byte(bar.g),
                              kiv::gui::low_byte(bar.b), 255};
        const int title = kiv::screen::picker_title_height();
        EXPECT_EQ(h.pixel(shown.window, 10, title / 2), bar_colour);
        const int width = static_cast<int>(kiv::gui::ClassicTheme().picker_w);
        const auto icon =
            kiv::screen::ink_spots(h, shown.window, SDL_Rect{width - title, 0, title, title},
                                   [bar_colour](Rgba p) { return !(p == bar_colour); });
        EXPECT_FALSE(icon.empty()) << "no close icon";
    }

    // The blank one is a button like the others: a click in it chooses exactly it.
    const SDL_Rect blank_rect = shown.item(blank_index);
    EXPECT_GT(blank_rect.w, 0);
    kiv::screen::click_in(h, shown.window, blank_rect.x + blank_rect.w / 2,
                          blank_rect.y + blank_rect.h / 2);
    h.step(2);
    const auto chosen = choice_of_click();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, std::string(blank.text));
}

INSTANTIATE_TEST_SUITE_P(Names, BlankNames,
                         ::testing::Combine(::testing::Values(BlankPlace::account_items,
                                                              BlankPlace::descriptions,
                                                              BlankPlace::statement_rows,
                                                              BlankPlace::captured_statement_rows),
                                            ::testing::ValuesIn(blank_names)),
                         case_name);

}  // namespace
