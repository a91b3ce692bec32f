// Pure arithmetic of tooltips and scrolling: text width estimate, tooltip placement and
// window fit, the strict pointer test, offset clamping and wheel unit gathering.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "gui/components/atoms/scroll/scroll_motion.hpp"
#include "gui/drawer/sdl/hover/tooltip_placement.hpp"
#include "gui/drawer/sdl/scroll/outside_clip.hpp"
#include "gui/engine/sdl/wheel_accumulator.hpp"
#include "gui/view/hover_text_width.hpp"

namespace {

using kiv::gui::hover::estimate_text_width;
using kiv::gui::scroll::moved_offset;
using kiv::gui::sdl::place_tooltip;
using kiv::gui::sdl::pointer_inside;
using kiv::gui::sdl::TooltipAnchor;
using kiv::gui::sdl::TooltipRect;
using kiv::gui::sdl::WheelAccumulator;
namespace hover = kiv::gui::hover;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(HoverTextWidth, HalfWidthForAsciiFullWidthForOtherCharacters) {
    struct Case {
        std::string text;
        std::uint32_t size;
        std::uint32_t width;
    };
    const std::vector<Case> cases = {
        {"", 18, 0},
        {"a", 18, 18},
        {"ab", 18, 18},
        {"abc", 18, 27},
        {"\xE9\x96\x89", 18, 27},                          // 閉
        {"\xE9\x96\x89\xE3\x81\x98", 18, 45},              // 閉じ
        {"\xE9\x96\x89\xE3\x81\x98\xE3\x82\x8B", 18, 63},  // 閉じる
        {"a\xE3\x81\x82", 18, 36},                         // aあ
        {"abc", 13, 18},                                   // half of an odd size rounds down
    };
    for (const auto& c : cases) {
        EXPECT_EQ(estimate_text_width(c.text, c.size), c.width) << c.text << " @" << c.size;
    }
}

TEST(TooltipPlacement, EachSideOfTheItemWhenItFits) {
    const TooltipAnchor item{100, 200, 32, 32};
    struct Case {
        hover::POS pos;
        TooltipRect rect;
    };
    const std::vector<Case> cases = {
        {hover::ABOVE, {100, 180, 60, 20}},
        {hover::BELOW, {100, 232, 60, 20}},
        {hover::RIGHT, {132, 200, 60, 20}},
        {hover::LEFT, {40, 200, 60, 20}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(place_tooltip(item, 60, 20, c.pos, 1024, 768), c.rect) << int(c.pos);
    }
    EXPECT_FALSE(place_tooltip(item, 60, 20, static_cast<hover::POS>(4), 1024, 768));
}

TEST(TooltipPlacement, PushedBackIntoTheWindow) {
    // Near the right edge: shifted left so that the tooltip ends 10 before the edge.
    EXPECT_EQ(place_tooltip({1000, 10, 20, 20}, 60, 20, hover::BELOW, 1024, 768),
              (TooltipRect{1024 - 10 - 60, 30, 60, 20}));
    // Exactly at the limit: no shift.
    EXPECT_EQ(place_tooltip({954, 10, 20, 20}, 60, 20, hover::BELOW, 1024, 768)->x, 954);
    EXPECT_EQ(place_tooltip({955, 10, 20, 20}, 60, 20, hover::BELOW, 1024, 768)->x, 954);
    // An item reaching below the bottom: shifted up by the item's overflow.
    EXPECT_EQ(place_tooltip({10, 750, 20, 40}, 60, 20, hover::ABOVE, 1024, 768),
              (TooltipRect{10, 750 - 20 - 22, 60, 20}));
    // Left of an item at x 0: starts left of the window, never shifted right.
    EXPECT_EQ(place_tooltip({0, 10, 20, 20}, 60, 20, hover::LEFT, 1024, 768)->x, -60);
    // An item that starts left of the window keeps its tooltip on its own side.
    EXPECT_EQ(place_tooltip({-500, 10, 600, 20}, 60, 20, hover::BELOW, 1024, 768)->x, -500);
}

// A tooltip as tall as its room, placed where place_tooltip puts it, ends inside the window.
TEST(TooltipPlacement, ATooltipAsTallAsItsRoomEndsInsideTheWindow) {
    struct Case {
        TooltipAnchor item;
        hover::POS pos;
        std::int32_t room;
    };
    const std::vector<Case> cases = {
        {{10, 50, 20, 20}, hover::ABOVE, 50},
        {{10, 50, 20, 20}, hover::BELOW, 768 - 70},
        {{10, 50, 20, 20}, hover::RIGHT, 768 - 50},
        {{10, 50, 20, 20}, hover::LEFT, 768 - 50},
        // an item reaching below the window lifts its tooltip by the overflow
        {{10, 750, 20, 40}, hover::ABOVE, 750 - 22},
        {{10, 750, 20, 40}, hover::BELOW, 0},
        {{10, 750, 20, 40}, hover::RIGHT, 768 - 728},
        // an item above the window: the room is the window, no more
        {{10, -100, 20, 20}, hover::RIGHT, 768},
        {{10, -100, 20, 20}, hover::ABOVE, 0},
    };
    for (const Case& c : cases) {
        const std::int32_t room = kiv::gui::sdl::tooltip_room_height(c.item, c.pos, 768);
        EXPECT_EQ(room, c.room) << int(c.pos) << " at " << c.item.y;
        const auto placed = place_tooltip(c.item, 60, room, c.pos, 1024, 768);
        ASSERT_TRUE(placed.has_value());
        EXPECT_LE(placed->y + placed->h, 768) << int(c.pos) << " at " << c.item.y;
        if (room > 0) {
            EXPECT_GE(placed->y, std::min(0, c.item.y)) << int(c.pos);
        }
    }
}

TEST(PointerInside, StrictOnEdgesAndClipBounds) {
    kiv::gui::ViewIdentity view;
    view.x = 100;
    view.y = 50;
    view.w = 40;
    view.h = 20;
    EXPECT_TRUE(pointer_inside(view, 101, 51));
    EXPECT_TRUE(pointer_inside(view, 139, 69));
    EXPECT_FALSE(pointer_inside(view, 100, 60));  // left edge
    EXPECT_FALSE(pointer_inside(view, 120, 50));  // top edge
    EXPECT_FALSE(pointer_inside(view, 140, 60));  // right edge
    EXPECT_FALSE(pointer_inside(view, 120, 70));  // bottom edge
    view.clip_x_max = 120;
    EXPECT_TRUE(pointer_inside(view, 119, 60));
    EXPECT_FALSE(pointer_inside(view, 120, 60));  // on the clip bound
    view.clip_y_min = 60;
    EXPECT_FALSE(pointer_inside(view, 110, 55));
}

TEST(ScrollMotion, StepsClampLowerLimitFirstThenUpper) {
    struct Case {
        const char* name;
        std::int32_t offset, amount, step;
        bool enabled;
        std::int32_t min, max, expected;
    };
    const std::vector<Case> cases = {
        {"one unit down", 0, -1, 10, true, -300, 0, -10},
        {"far down stops at the minimum", -10, -40, 10, true, -300, 0, -300},
        {"up never passes the maximum", -20, 5, 10, true, -300, 0, 0},
        {"zero re-applies the limits", -400, 0, 10, true, -300, 0, -300},
        {"disabled axis does not move", -50, -3, 10, false, -300, 0, -50},
        {"disabled axis is still clamped", 50, -3, 10, false, -300, 0, 0},
        {"minimum above maximum ends at the maximum", 0, -2, 10, true, 10, 0, 0},
        {"unbounded", 0, 7, 10, true, kMin, kMax, 70},
        {"unbounded never wraps", kMax - 5, 1, 10, true, kMin, kMax, kMax},
        {"unbounded never wraps downwards", kMin + 5, -1, 10, true, kMin, kMax, kMin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(moved_offset(c.offset, c.amount, c.step, c.enabled, c.min, c.max), c.expected)
            << c.name;
    }
}

TEST(WheelAccumulator, WholeStepsPassFractionsGather) {
    WheelAccumulator wheel;
    EXPECT_EQ(wheel.add(0.0F, 1.0F), (std::pair<std::int32_t, std::int32_t>{0, 1}));
    EXPECT_EQ(wheel.add(-2.0F, -3.0F), (std::pair<std::int32_t, std::int32_t>{-2, -3}));

    // Ten touchpad events of 0.1 make one unit, not ten zeros.
    WheelAccumulator pad;
    int units = 0;
    for (int i = 0; i < 10; ++i) units += pad.add(0.0F, 0.1F).second;
    EXPECT_EQ(units, 1);
    // 1.5 twice is three units.
    EXPECT_EQ(pad.add(0.0F, 1.5F).second + pad.add(0.0F, 1.5F).second, 3);
}

TEST(WheelAccumulator, TurningBackDropsTheGatheredRest) {
    WheelAccumulator pad;
    EXPECT_EQ(pad.add(0.6F, 0.0F).first, 0);
    // Without the reset, -0.6 would cancel the +0.6 and give nothing for a while.
    EXPECT_EQ(pad.add(-0.6F, 0.0F).first, 0);
    EXPECT_EQ(pad.add(-0.6F, 0.0F).first, -1);
    // Axes gather apart.
    EXPECT_EQ(pad.add(0.0F, -0.5F), (std::pair<std::int32_t, std::int32_t>{0, 0}));
    EXPECT_EQ(pad.add(0.0F, -0.5F), (std::pair<std::int32_t, std::int32_t>{0, -1}));
    // Nonsense amounts are ignored.
    EXPECT_EQ(pad.add(std::numeric_limits<float>::quiet_NaN(), 0.0F).first, 0);
}

kiv::gui::ViewIdentity clipped(std::int32_t x_min, std::int32_t x_max, std::int32_t y_min,
                               std::int32_t y_max) {
    kiv::gui::ViewIdentity view;
    view.clip_x_min = x_min;
    view.clip_x_max = x_max;
    view.clip_y_min = y_min;
    view.clip_y_max = y_max;
    return view;
}

float area(const SDL_FRect& rect) {
    return rect.w * rect.h;
}

TEST(BandsOutsideClip, TopLeftBottomRightOfTheRectangle) {
    const auto bands = kiv::gui::sdl::bands_outside_clip(clipped(100, 400, 50, 250), 640, 480);
    EXPECT_EQ(area(bands[0]), 640.0F * 50);   // above
    EXPECT_EQ(area(bands[1]), 100.0F * 480);  // left
    EXPECT_EQ(bands[2].y, 250.0F);            // below
    EXPECT_EQ(area(bands[2]), 640.0F * 230);
    EXPECT_EQ(bands[3].x, 400.0F);  // right
    EXPECT_EQ(area(bands[3]), 240.0F * 480);

    // The whole window as the rectangle: nothing to paint.
    for (const auto& band : kiv::gui::sdl::bands_outside_clip(clipped(0, 640, 0, 480), 640, 480)) {
        EXPECT_EQ(area(band), 0.0F);
    }
    // An empty rectangle inside the window: the bands cover all of it.
    const auto all = kiv::gui::sdl::bands_outside_clip(clipped(0, 0, 0, 0), 640, 480);
    EXPECT_EQ(area(all[2]), 640.0F * 480);
}

TEST(BandsOutsideClip, RectangleMustLieInsideTheWindow) {
    const auto inside = [](const kiv::gui::ViewIdentity& view) {
        int failed = -1;
        const auto checks = kiv::gui::sdl::clip_inside_window(view, 640, 480);
        for (int i = 0; i < 6 && failed < 0; ++i) {
            if (!checks[i]) failed = i;
        }
        return failed;
    };
    EXPECT_EQ(inside(clipped(0, 640, 0, 480)), -1);
    EXPECT_EQ(inside(clipped(-1, 100, 0, 100)), 0);  // starts left of the window
    EXPECT_EQ(inside(clipped(10, 641, 0, 100)), 1);  // reaches past its right edge
    EXPECT_EQ(inside(clipped(10, 5, 0, 100)), 2);    // inverted
    EXPECT_EQ(inside(clipped(10, 20, -5, 100)), 3);  // starts above it
    EXPECT_EQ(inside(clipped(10, 20, 0, 481)), 4);   // reaches below it
    EXPECT_EQ(inside(clipped(10, 20, 50, 40)), 5);   // inverted
    // A view outside every scroll area keeps the widest bounds and fails at once.
    EXPECT_EQ(inside(kiv::gui::ViewIdentity{}), 0);
}

}  // namespace
