// One name far longer than its button or row among ordinary ones, in the live lists that show
// a service's texts: the account-item picker, the classification picker, the subsidiary book's
// description list, the message page and a tooltip; the name 1,200 characters long, or 1 MB.
// The other items are drawn, the long one is drawn cut and ends in the cut mark, a click on it
// chooses exactly it, and no texture the engine holds is longer than a renderer takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>

#include "config/capture.hpp"
#include "harness.hpp"
#include "hover_scroll_fixtures.hpp"
#include "ink_marks.hpp"
#include "named_lists.hpp"
#include "numbered_names.hpp"
#include "widgets_input.hpp"

using kiv::screen::NamedList;
using kiv::screen::Rgba;

namespace {

using LongTextList = NamedList;

struct LongTextCase {
    const char* name;
    LongTextList list;
    unsigned characters;  // of the long name, three bytes each
};

void PrintTo(const LongTextCase& c, std::ostream* out) {
    *out << c.name;
}

// The long name stands second, between ordinary ones, so that it is in view at the top.
constexpr std::size_t long_text_index = 1;
constexpr std::size_t long_text_count = 6;
constexpr unsigned long_text_short = 6;
// A megabyte of three-byte characters.
constexpr unsigned long_text_megabyte = (1u << 20) / 3;

std::string long_text_name(std::size_t index, unsigned long_characters) {
    return kiv::screen::numbered_name(static_cast<unsigned>(index),
                                      index == long_text_index ? long_characters : long_text_short);
}

class LongTextLists : public ::testing::TestWithParam<LongTextCase>,
                      protected kiv::screen::NamedLists {
  protected:
    void show(const LongTextCase& c) {
        NamedLists::show(
            c.list, [&c](std::size_t i) { return long_text_name(i, c.characters); },
            long_text_count);
        if (c.list == LongTextList::tooltip) {
            // the pointer rests on the long one's item, whose tooltip is then the only one drawn
            kiv::screen::point_at(h, 60, 10 + 40 * int(long_text_index) + 15);
            h.step(2);
        }
    }
};

TEST_P(LongTextLists, TheLongNameIsDrawnCutAndChosenAndNoTextureIsPastTheLimit) {
    const LongTextCase c = GetParam();
    show(c);
    h.screenshot(shown.window, std::string("long_text_") + c.name + ".png");
    EXPECT_LE(kiv::screen::largest_texture_side(h.engine()), int(kiv::config::capture::max_side));

    if (c.list == LongTextList::tooltip) {
        // The tooltip box stays in the window, holds text, and only the long one is shown.
        const Rgba box{250, 250, 210, 255};
        int box_pixels = 0, text_pixels = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 110; x < 640; ++x) {
                const Rgba p = h.pixel(x, y);
                box_pixels += p == box;
                text_pixels += p == Rgba{20, 20, 20, 255};
            }
        EXPECT_GT(box_pixels, 2000) << "the tooltip is not drawn";
        EXPECT_GT(text_pixels, 200) << "the tooltip holds no text";
        return;
    }

    // Every other item shows its label whole: some ink, and no cut mark at its end.
    for (std::size_t i = 0; i < long_text_count; ++i) {
        if (i == long_text_index) continue;
        const auto spots = kiv::screen::ink_spots(h, shown.window, shown.item(i), shown.ink);
        EXPECT_GE(spots.size(), 4u) << "item " << i << " is not drawn";
        EXPECT_FALSE(kiv::screen::ends_in_cut_mark(spots)) << "item " << i;
    }
    // The long one is drawn, cut, and the cut shows.
    const SDL_Rect long_rect = shown.item(long_text_index);
    const auto spots = kiv::screen::ink_spots(h, shown.window, long_rect, shown.ink);
    EXPECT_GE(spots.size(), 4u) << "the long name is not drawn";
    EXPECT_TRUE(kiv::screen::ends_in_cut_mark(spots)) << "the long name shows no cut mark";
    EXPECT_LT(kiv::screen::ink_right(spots), long_rect.x + long_rect.w);

    if (!shown.choice) return;
    // Within the window whatever the button's width: a label drawn whole runs far past it.
    kiv::screen::click_in(h, shown.window, long_rect.x + std::min(long_rect.w / 2, 100),
                          long_rect.y + long_rect.h / 2);
    h.step(2);
    const std::string expected = long_text_name(long_text_index, c.characters);
    const auto chosen = choice_of_click();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(*chosen == expected) << "chose " << chosen->substr(0, 40);
    EXPECT_LE(kiv::screen::largest_texture_side(h.engine()), int(kiv::config::capture::max_side));
}

INSTANTIATE_TEST_SUITE_P(
    Names, LongTextLists,
    ::testing::Values(
        LongTextCase{"account_items_1200", LongTextList::account_items, 1200},
        LongTextCase{"account_items_1mb", LongTextList::account_items, long_text_megabyte},
        LongTextCase{"classifications_1200", LongTextList::classifications, 1200},
        LongTextCase{"classifications_1mb", LongTextList::classifications, long_text_megabyte},
        LongTextCase{"descriptions_1200", LongTextList::descriptions, 1200},
        LongTextCase{"descriptions_1mb", LongTextList::descriptions, long_text_megabyte},
        LongTextCase{"messages_1200", LongTextList::messages, 1200},
        LongTextCase{"messages_1mb", LongTextList::messages, long_text_megabyte},
        LongTextCase{"tooltip_1200", LongTextList::tooltip, 1200},
        LongTextCase{"tooltip_1mb", LongTextList::tooltip, long_text_megabyte}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
