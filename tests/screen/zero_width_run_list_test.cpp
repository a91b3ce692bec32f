// A name led by a run of characters that draw nothing (zero-width spaces) and then 2,000 kanji,
// among ordinary names, in the subsidiary book's description list and the account-item picker:
// its button shows the kanji up to the cut mark, across the button, whatever the run's length,
// and a click on it chooses the name as the service sent it, run and all.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "harness.hpp"
#include "ink_marks.hpp"
#include "named_lists.hpp"
#include "numbered_names.hpp"
#include "widgets_input.hpp"

using kiv::screen::NamedList;

namespace {

struct RunCase {
    const char* name;
    NamedList list;
    std::size_t run;
};

void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr std::size_t run_index = 1;
constexpr std::size_t name_count = 4;

std::string listed_name(std::size_t index, std::size_t run) {
    if (index != run_index) return kiv::screen::numbered_name(static_cast<unsigned>(index), 6);
    std::string name;
    for (std::size_t i = 0; i < run; ++i) name += "\u200B";
    for (int i = 0; i < 2000; ++i) name += "長";
    return name;
}

class ZeroWidthRuns : public ::testing::TestWithParam<RunCase>,
                      protected kiv::screen::NamedLists {};

TEST_P(ZeroWidthRuns, TheKanjiAfterTheRunAreDrawnUpToTheCutMark) {
    const RunCase& c = GetParam();
    show(
        c.list, [&c](std::size_t i) { return listed_name(i, c.run); }, name_count);
    h.screenshot(shown.window, std::string("zero_width_run_") + c.name + ".png");

    const SDL_Rect button = shown.item(run_index);
    const auto spots = kiv::screen::ink_spots(h, shown.window, button, shown.ink);
    // The cut mark alone is three spots; a kanji is at least one more.
    EXPECT_GE(spots.size(), 4u) << "only the cut mark is drawn";
    EXPECT_TRUE(kiv::screen::ends_in_cut_mark(spots));
    // The kanji (which touch, one spot of ink) fill the button up to the cut mark at its end.
    EXPECT_GT(kiv::screen::ink_right(spots), button.x + button.w - 40);

    kiv::screen::click_in(h, shown.window, button.x + button.w / 2, button.y + button.h / 2);
    h.step(2);
    const auto chosen = choice_of_click();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(*chosen == listed_name(run_index, c.run)) << "chose " << chosen->substr(0, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ZeroWidthRuns,
    ::testing::Values(RunCase{"descriptions_5", NamedList::descriptions, 5},
                      RunCase{"descriptions_200", NamedList::descriptions, 200},
                      RunCase{"descriptions_10000", NamedList::descriptions, 10'000},
                      RunCase{"account_items_200", NamedList::account_items, 200},
                      RunCase{"account_items_10000", NamedList::account_items, 10'000}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
