// The paging bar: previous, next and a typed page, always within the pages that exist.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "atoms_scene.hpp"
#include "gui/components/molecules/page_navigation/page_navigation_component.hpp"
#include "gui/components/molecules/page_navigation/page_number.hpp"
#include "gui/text/calc_text_width.hpp"
#include "harness.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

// A bar in a 600 x 100 window, replaceable between frames as an owner would replace it.
struct Pager {
    std::shared_ptr<PageNavigationComponent> bar;
    std::vector<unsigned> pages;

    void build(kiv::gui::MOD mod, unsigned last, unsigned current) {
        bar = std::make_shared<PageNavigationComponent>(
            mod, last, current, 22, 60, 60, 60, 255, 255, 255, 255, 255, 255, 255,
            [this](unsigned page) { pages.push_back(page); });
    }
};

void show(Harness& h, Pager& pager, unsigned last, unsigned current) {
    h.set_root(
        [&](kiv::gui::MOD mod) {
            pager.build(mod, last, current);
            return ChildGenerator(Scene(mod, [&](Scene& s) { s.append_child(pager.bar.get()); }));
        },
        600, 100);
    h.step(2);
}

// With size 22 and ten pages the bar is 29 high: label "頁：3/10" measures 88, the field
// 44 (two digits), the left part 5 x 29 + 88 + 44 = 277, the bar 306, centred at (147, 36).
constexpr int bar_x = 147, bar_y = 36, line = 29;
constexpr int prev_x = bar_x + line / 2, next_x = bar_x + 3 * line + 88 + line / 2;
constexpr int field_x = bar_x + 277 - 22, search_x = bar_x + 277 + line / 2, mid_y = bar_y + 14;

}  // namespace

TEST(PageNavigation, PreviousAndNextMoveOnePageWithinBounds) {
    Harness h;
    Pager pager;
    show(h, pager, 9, 2);
    EXPECT_EQ(pager.bar->get_height(), 29u);
    // The previous button's area, the bar's box colour (60, 60, 60, 60) blended over the
    // background, and the white page field.
    EXPECT_EQ(h.pixel(bar_x + 1, bar_y + 1), (Rgba{60, 60, 60, 255}));
    EXPECT_EQ(h.pixel(field_x, bar_y + 1), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(h.pixel(bar_x + 306, mid_y), (Rgba{40, 40, 40, 255}));
    h.screenshot("widgets_page_navigation.png");
    h.click(prev_x, mid_y);
    h.click(next_x, mid_y);
    EXPECT_EQ(pager.pages, (std::vector<unsigned>{1, 3}));

    struct Case {
        unsigned last, current;
        std::vector<unsigned> expected;  // after previous, then next
    };
    const Case cases[] = {{9, 0, {1}}, {9, 9, {8}}, {0, 0, {}}};
    for (const auto& c : cases) {
        pager.pages.clear();
        pager.build(h.mod(), c.last, c.current);
        h.step(2);
        // The label and the field change width with the numbers; the bar stays centred.
        const std::string label =
            "頁：" + std::to_string(c.current + 1) + "/" + std::to_string(c.last + 1);
        const auto geo =
            kiv::gui::page_navigation::geometry(22, calc_text_width(label, 22), c.last);
        const int x = 300 - static_cast<int>(geo.bar_width / 2);
        h.click(x + line / 2, mid_y);
        h.click(x + 3 * line + static_cast<int>(calc_text_width(label, 22)) + line / 2, mid_y);
        EXPECT_EQ(pager.pages, c.expected) << c.last << " " << c.current;
    }
}

TEST(PageNavigation, SearchJumpsOnlyToAPageThatExists) {
    Harness h;
    Pager pager;
    show(h, pager, 9, 2);
    struct Case {
        std::string typed;
        std::optional<unsigned> page;
        std::string error;
    };
    const Case cases[] = {
        {"0", std::nullopt, ""},
        {"-1", std::nullopt, ""},
        {"11", std::nullopt, ""},  // last page + 2
        {"10", 9u, ""},            // last page + 1 is the last page
        {"3 word", 2u, ""},
        {"abc", std::nullopt, "invalid stoi argument\n"},
        {"99999999999", std::nullopt, "stoi argument out of range\n"},
    };
    for (const auto& c : cases) {
        pager.pages.clear();
        h.click(field_x, mid_y);  // focus: the caret goes to the end
        for (int i = 0; i < 12; ++i) {
            h.key(SDLK_BACKSPACE);
            h.step();
        }
        h.text(c.typed);
        h.step();
        testing::internal::CaptureStderr();
        h.click(search_x, mid_y);
        const std::string error = testing::internal::GetCapturedStderr();
        if (c.page) {
            EXPECT_EQ(pager.pages, std::vector<unsigned>{*c.page}) << c.typed;
        } else {
            EXPECT_TRUE(pager.pages.empty()) << c.typed;
        }
        EXPECT_NE(error.find(c.error), std::string::npos) << c.typed << ": " << error;
        if (c.error.empty()) {
            EXPECT_EQ(error.find("stoi"), std::string::npos) << c.typed;
        }
        if (c.typed == "3 word") h.screenshot("widgets_page_navigation_typed.png");
    }
}
