// Hovers, highlights and scroll areas in the real frame loop, headless: tooltips and
// highlights follow the pointer, the wheel scrolls within limits, the background bands
// mask what was scrolled out, a fixed header stays in place, and clicks outside the clip
// rectangle miss the scrolled items.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "../unit/cout_capture.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/highlight/highlight_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/atoms/scroll/scroll_component.hpp"
#include "gui/components/atoms/scroll_bg_layer/scroll_bg_layer_component.hpp"
#include "gui/components/atoms/scroll_disable/scroll_disable_component.hpp"
#include "gui/components/atoms/window/window_component.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"
#include "gui/view/scale.hpp"
#include "gui/view/slider.hpp"
#include "harness.hpp"
#include "hover_scroll_fixtures.hpp"

namespace {

using namespace kiv::screen;
namespace hover = kiv::gui::hover;

constexpr Rgba kBackground{40, 40, 40, 255};
constexpr Rgba kItem{30, 60, 160, 255};
constexpr Rgba kTooltip{250, 250, 210, 255};

// How many pixels of the colour lie in the rectangle of the last frame.
int count(const Harness& h, Rgba colour, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) n += h.pixel(x, y) == colour;
    }
    return n;
}

// Leftmost column of the rectangle that holds the colour; -1 when none does.
int leftmost(const Harness& h, Rgba colour, int x0, int y0, int x1, int y1) {
    for (int x = x0; x < x1; ++x) {
        for (int y = y0; y < y1; ++y) {
            if (h.pixel(x, y) == colour) return x;
        }
    }
    return -1;
}

// Rightmost column of the rectangle that holds the colour; -1 when none does.
int rightmost(const Harness& h, Rgba colour, int x0, int y0, int x1, int y1) {
    for (int x = x1 - 1; x >= x0; --x) {
        for (int y = y0; y < y1; ++y) {
            if (h.pixel(x, y) == colour) return x;
        }
    }
    return -1;
}

// One wheel step with the pointer resting at (x, y); the frames after it move the offsets
// and lay the content out at them.
void wheel_at(Harness& h, int x, int y, float dx, float dy) {
    point_at(h, x, y);
    h.wheel(x, y, dx, dy);
    h.step(2);
}

struct HoverScreen : ::testing::Test {
    Harness h;
    std::optional<HoverComponent> tip;
    std::optional<HoverComponent> edge_tip;

    void SetUp() override {
        h.set_root(
            [this](kiv::gui::MOD mod) {
                Panel item(mod, 20, 20, 120, 32, kItem.r, kItem.g, kItem.b, 255);
                tip.emplace(mod, "閉じる", 18, kTooltip.r, kTooltip.g, kTooltip.b, 255, 20, 20, 20,
                            hover::BELOW);
                item.add(HighlightComponent(mod, 255, 255, 255, 80)).add(*tip);
                // Near the right edge: its tooltip would run out of the window.
                Panel edge(mod, 580, 200, 48, 32, 40, 140, 60, 255);
                edge_tip.emplace(mod, "右端のツールチップ", 18, kTooltip.r, kTooltip.g, kTooltip.b,
                                 255, 20, 20, 20, hover::BELOW);
                edge.add(*edge_tip);
                // One of each other side.
                Panel sides(mod, 240, 320, 60, 30, 140, 40, 40, 255);
                sides.add(HoverComponent(mod, "上", 18, 200, 230, 255, 255, 0, 0, 0, hover::ABOVE));
                sides.add(HoverComponent(mod, "右", 18, 255, 200, 200, 255, 0, 0, 0, hover::RIGHT));
                sides.add(HoverComponent(mod, "左", 18, 200, 255, 200, 255, 0, 0, 0, hover::LEFT));
                Panel root(mod, 0, 0, 640, 480);
                root.add(item).add(edge).add(sides);
                return ChildGenerator(root);
            },
            640, 480, kBackground);
        point_at(h, 400, 100);
    }

    // Texture-map entries of a tooltip: the key ends with the hover view's own id.
    int textures_of(const HoverComponent& hover_atom) const {
        int n = 0;
        for (const auto& [key, texture] : h.engine().textures) {
            n += key.find(hover_atom.get_view()->id) != std::string::npos;
        }
        return n;
    }
};

TEST_F(HoverScreen, PointerOverAnItemLightsItAndShowsItsTooltipBelow) {
    EXPECT_EQ(h.pixel(80, 36), kItem);
    EXPECT_EQ(count(h, kTooltip, 20, 52, 140, 80), 0);

    point_at(h, 60, 30);
    const Rgba lit = h.pixel(80, 36);
    EXPECT_GT(lit.b, kItem.b);  // the white highlight blended over the item
    EXPECT_GT(lit.r, kItem.r);
    // The tooltip box starts at the item's left edge right below it, with dark text in it.
    EXPECT_EQ(leftmost(h, kTooltip, 0, 52, 140, 80), 20);
    EXPECT_GT(count(h, kTooltip, 20, 52, 140, 80), 200);
    EXPECT_GT(count(h, Rgba{20, 20, 20, 255}, 20, 52, 140, 80), 10);
    EXPECT_EQ(count(h, kTooltip, 0, 0, 640, 51), 0);
    h.screenshot("hover_shown.png");

    point_at(h, 300, 100);
    EXPECT_EQ(h.pixel(80, 36), kItem);
    EXPECT_EQ(count(h, kTooltip, 0, 0, 640, 480), 0);
}

TEST_F(HoverScreen, EdgesAreOutsideTheItem) {
    point_at(h, 20, 30);  // on the left edge
    EXPECT_EQ(h.pixel(80, 36), kItem);
    EXPECT_EQ(count(h, kTooltip, 0, 0, 640, 480), 0);
    point_at(h, 21, 51);  // one unit inside both edges
    EXPECT_NE(h.pixel(80, 36), kItem);
    EXPECT_GT(count(h, kTooltip, 0, 0, 640, 480), 0);
}

TEST_F(HoverScreen, TooltipNearTheRightEdgeIsFittedIntoTheWindow) {
    point_at(h, 600, 210);
    // Shifted left so that it ends 10 before the window's right edge; nine full-width
    // characters of 18.
    EXPECT_EQ(rightmost(h, kTooltip, 0, 232, 640, 260), 640 - 10 - 1);
    EXPECT_EQ(leftmost(h, kTooltip, 0, 232, 640, 260), 640 - 10 - 9 * 18);
    EXPECT_EQ(h.pixel(639, 240), kBackground);
    h.screenshot("hover_right_edge.png");
}

TEST_F(HoverScreen, EverySideOfTheItem) {
    point_at(h, 270, 335);
    const Rgba above{200, 230, 255, 255};
    const Rgba right{255, 200, 200, 255};
    const Rgba left{200, 255, 200, 255};
    // Above: left edges aligned, ending right at the item's top.
    EXPECT_EQ(leftmost(h, above, 0, 0, 640, 480), 240);
    EXPECT_GT(count(h, above, 240, 319, 300, 320), 0);
    EXPECT_EQ(count(h, above, 0, 320, 640, 480), 0);
    // Right: from the item's right edge, top edges aligned.
    EXPECT_EQ(leftmost(h, right, 0, 0, 640, 480), 300);
    EXPECT_GT(count(h, right, 300, 320, 340, 321), 0);
    EXPECT_EQ(count(h, right, 0, 0, 640, 320), 0);
    // Left: ending right at the item's left edge.
    EXPECT_EQ(rightmost(h, left, 0, 0, 640, 480), 239);
    EXPECT_GT(count(h, left, 200, 320, 240, 321), 0);
    h.screenshot("hover_sides.png");
}

TEST_F(HoverScreen, TooltipTextureFollowsTheTextAndIsReleasedWithItsAtom) {
    point_at(h, 60, 30);
    const int short_box = count(h, kTooltip, 0, 52, 640, 80);
    EXPECT_EQ(textures_of(*tip), 1);

    tip->get_view()->text = "閉じる（保存せずに）";
    h.step();
    EXPECT_GT(count(h, kTooltip, 0, 52, 640, 80), short_box);
    EXPECT_EQ(textures_of(*tip), 1);  // replaced, not added
    h.screenshot("hover_changed_text.png");

    // A new tree: the old atoms die, and their tooltip textures with them.
    const std::string old_id = tip->get_view()->id;
    tip.reset();
    edge_tip.reset();
    h.set_root([](kiv::gui::MOD mod) { return ChildGenerator(Panel(mod, 0, 0, 10, 10)); }, 640, 480,
               kBackground);
    h.step();
    for (const auto& [key, texture] : h.engine().textures) {
        EXPECT_EQ(key.find(old_id), std::string::npos) << key;
    }
}

// A label the font draws nothing of (zero-width characters only) is refused by the font library:
// the item has no tooltip, and that is no fault to report.
TEST_F(HoverScreen, ALabelTheFontDrawsNothingOfShowsNoTooltipAndReportsNothing) {
    tip->get_view()->text = "\u200B\u200D\u2060";
    std::string printed;
    {
        const kiv::test::StreamCapture out(std::cout);
        const kiv::test::StreamCapture err(std::cerr);
        point_at(h, 60, 30);
        h.step(2);
        printed = out.out.str() + err.out.str();
    }
    EXPECT_EQ(printed.find("[CHECK"), std::string::npos) << printed;
    EXPECT_EQ(count(h, kTooltip, 0, 0, 640, 480), 0);
    EXPECT_GT(h.pixel(80, 36).b, kItem.b);  // the item is still lit
    EXPECT_EQ(textures_of(*tip), 0);
}

// Needs a window system that moves the mouse focus between windows (Xvfb): SDL's
// offscreen driver leaves it with the newest window.
TEST(HoverOtherWindow, PointerInAnotherWindowLightsNothing) {
    Harness h;
    if (std::string(SDL_GetCurrentVideoDriver()) == "offscreen") {
        GTEST_SKIP() << "the offscreen driver keeps the mouse focus on the newest window";
    }
    std::string other;
    h.set_root(
        [&other](kiv::gui::MOD mod) {
            Panel item(mod, 20, 20, 120, 32, kItem.r, kItem.g, kItem.b, 255);
            item.add(HighlightComponent(mod, 255, 255, 255, 80));
            WindowComponent second(mod, 200, 200, 90, 90, 90, 255);
            other = second.get_id();
            Panel root(mod, 0, 0, 640, 480);
            root.add(item).add(second);
            return ChildGenerator(root);
        },
        640, 480, kBackground);
    for (int frame = 0; frame < 5 && h.sdl_window(other) == nullptr; ++frame) h.step();
    ASSERT_NE(h.sdl_window(other), nullptr);
    // The same coordinates as the item's, but in the other window.
    SDL_WarpMouseInWindow(h.sdl_window(other), 60, 30);
    for (int frame = 0; frame < 30 && SDL_GetMouseFocus() != h.sdl_window(other); ++frame) h.step();
    h.step(2);
    ASSERT_EQ(SDL_GetMouseFocus(), h.sdl_window(other));
    ASSERT_EQ(static_cast<int>(h.engine().mouse_x), 60);
    ASSERT_EQ(static_cast<int>(h.engine().mouse_y), 30);
    EXPECT_EQ(h.pixel(80, 36), kItem);
    // Once the other window is gone, the pointer at the same place lights the item.
    h.store().windows[other] = false;
    for (int frame = 0; frame < 5 && h.sdl_window(other) != nullptr; ++frame) h.step();
    point_at(h, 60, 30);
    EXPECT_NE(h.pixel(80, 36), kItem);
}

// A scroll area as the scroll box stacks it: a visible box, the background layer, the
// scroll atom and its content: twenty rows under a header that scrolls only sideways.
constexpr int kAreaX = 40;
constexpr int kAreaY = 100;
constexpr int kAreaW = 360;
constexpr int kAreaH = 240;
constexpr int kRowH = 24;
constexpr int kRows = 20;
constexpr int kContentW = 600;
constexpr int kContentH = kRowH * (kRows + 1);
constexpr Rgba kHeader{150, 40, 40, 255};
constexpr Rgba kOutside{200, 200, 90, 255};
constexpr Rgba kMarker{230, 180, 60, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

Rgba row_colour(int row) {
    return row % 2 == 0 ? Rgba{70, 90, 120, 255} : Rgba{90, 110, 140, 255};
}

struct ScrollScreen : ::testing::Test {
    Harness h;
    std::optional<ScrollComponent> scroll;
    std::vector<std::shared_ptr<int>> clicks;

    void SetUp() override {
        h.set_root(
            [this](kiv::gui::MOD mod) {
                scroll.emplace(mod, kContentW, kContentH, true, true, kRowH, kAreaW - kContentW, 0,
                               kAreaH - kContentH, 0);
                Panel content(mod, 0, 0, kContentW, kContentH);
                for (int i = 0; i < kRows; ++i) {
                    const Rgba c = row_colour(i);
                    Panel row(mod, 0, kRowH * (i + 1), kContentW, kRowH, c.r, c.g, c.b, 255);
                    auto counter = std::make_shared<int>(0);
                    clicks.push_back(counter);
                    ClickComponent click(mod, [counter] { ++*counter; });
                    row.add(RectComponent(mod, 10 + 25 * i, 6, 12, 12, kMarker.r, kMarker.g,
                                          kMarker.b, 255))
                        .add(click)
                        .add(HighlightComponent(mod, 255, 255, 255, 60));
                    content.add(row);
                }
                Panel header(mod, 0, 0, kContentW, kRowH, kHeader.r, kHeader.g, kHeader.b, 255);
                for (int x = 0; x < kContentW; x += 100) {
                    header.add(RectComponent(mod, x, 0, 4, kRowH, 255, 255, 255, 255));
                }
                ScrollDisableComponent fixed(mod, false, true);
                Panel fixed_header(mod, 0, 0, kContentW, kRowH);
                fixed_header.add(header);
                // The scroll-disable atom has no child list: its content hangs under a
                // panel that takes its place in the tree.
                content.add(Attach(mod, fixed, fixed_header));
                Panel visible(mod, kAreaX, kAreaY, kAreaW, kAreaH);
                visible.add(Attach(
                    mod,
                    ScrollBgLayerComponent(mod, kBackground.r, kBackground.g, kBackground.b, 255),
                    Attach(mod, *scroll, content)));
                // Ordinary content beside the area, in layer 9: drawn over the bands.
                Panel beside(mod, 450, 100, 150, 50, kOutside.r, kOutside.g, kOutside.b, 255);
                Panel root(mod, 0, 0, 640, 480);
                root.add(visible).add(beside);
                return ChildGenerator(root);
            },
            640, 480, kBackground);
        h.step(2);
    }

    kiv::gui::Scroll<std::nullptr_t>& view() { return *scroll->get_scroll(); }

    int header_top() const {
        for (int y = 0; y < 480; ++y) {
            if (h.pixel(kAreaX + 1, y) != kBackground)
                return h.pixel(kAreaX + 1, y) == kHeader || h.pixel(kAreaX + 1, y) == kWhite ? y
                                                                                             : -1;
        }
        return -1;
    }
    // What the body shows at window position (x, y) for the offsets (ox, oy), below the
    // header: the row there, or its marker.
    static Rgba body_pixel(int x, int y, int ox, int oy) {
        const int cx = x - kAreaX - ox;
        const int cy = y - kAreaY - oy;
        const int row = cy / kRowH - 1;
        const int my = cy - kRowH * (row + 1);
        if (cx >= 10 + 25 * row && cx < 22 + 25 * row && my >= 6 && my < 18) return kMarker;
        return row_colour(row);
    }
    // The header's white marks lie at content x 0, 100, 200, ...: the first one inside
    // the area for a horizontal offset ox.
    static int first_mark(int ox) {
        int x = kAreaX + ox;
        while (x < kAreaX) x += 100;
        return x;
    }
    int first_white(int y) const {
        for (int x = kAreaX; x < kAreaX + kAreaW; ++x) {
            if (h.pixel(x, y) == kWhite) return x;
        }
        return -1;
    }
};

TEST_F(ScrollScreen, ContentOutsideTheAreaIsCoveredByTheBands) {
    EXPECT_EQ(header_top(), kAreaY);
    EXPECT_EQ(h.pixel(kAreaX + 5, 130), row_colour(0));
    EXPECT_EQ(h.pixel(kAreaX + 12, 132), kMarker);
    // The content reaches below and right of the area, but the bands cover it there.
    EXPECT_EQ(h.pixel(kAreaX + 5, kAreaY + kAreaH + 5), kBackground);
    EXPECT_EQ(h.pixel(kAreaX + kAreaW + 10, 130), kBackground);
    EXPECT_EQ(h.pixel(kAreaX + 5, kAreaY + kAreaH - 2),
              body_pixel(kAreaX + 5, kAreaY + kAreaH - 2, 0, 0));
    // Ordinary content beside the area is drawn over the bands.
    EXPECT_EQ(h.pixel(500, 120), kOutside);
    h.screenshot("scroll_initial.png");
}

TEST_F(ScrollScreen, WheelScrollsByStepWithinLimitsWhileTheHeaderStays) {
    struct Case {
        float dx, dy;
        std::int32_t ox, oy;
    };
    // Limits: x from 360 - 600 = -240 to 0, y from 240 - 504 = -264 to 0.
    const std::vector<Case> cases = {
        {0, -1, 0, -24},    {0, -20, 0, -264},    {0, 3, 0, -192},
        {-1, 0, -24, -192}, {-20, 0, -240, -192}, {4, 0, -144, -192},
        {0, 100, -144, 0},  {100, 0, 0, 0},       {-2, -5, -48, -120},
    };
    for (const auto& c : cases) {
        wheel_at(h, 200, 200, c.dx, c.dy);
        const std::string at = std::to_string(c.dx) + "," + std::to_string(c.dy);
        EXPECT_EQ(view().offset_x, c.ox) << at;
        EXPECT_EQ(view().offset_y, c.oy) << at;
        EXPECT_EQ(header_top(), kAreaY) << at;
        EXPECT_EQ(first_white(kAreaY + 5), first_mark(c.ox)) << at;
        for (const int y : {kAreaY + kRowH + 1, kAreaY + 130, kAreaY + kAreaH - 1}) {
            EXPECT_EQ(h.pixel(kAreaX + 15, y), body_pixel(kAreaX + 15, y, c.ox, c.oy))
                << at << " y " << y;
        }
        EXPECT_EQ(h.pixel(kAreaX + 15, kAreaY + kAreaH + 1), kBackground) << at;
    }
    h.screenshot("scroll_scrolled.png");
}

TEST_F(ScrollScreen, ClicksOutsideTheClipRectangleMissScrolledItems) {
    wheel_at(h, 200, 200, 0, -2);  // two rows up: row 0 now lies at y 76..100, above the area
    ASSERT_EQ(view().offset_y, -48);
    h.click(60, 90);    // on row 0, above the area
    h.click(420, 150);  // on row 3, right of the area
    for (const auto& n : clicks) EXPECT_EQ(*n, 0);
    h.click(60, 150);   // row 3 inside the area
    h.click(400, 150);  // on the area's right bound: still inside
    EXPECT_EQ(*clicks[3], 2);
    EXPECT_EQ(*clicks[0], 0);
}

TEST_F(ScrollScreen, PointerOverARowLightsIt) {
    point_at(h, 200, 184);  // row 2 spans 172..196
    const Rgba lit = h.pixel(300, 176);
    EXPECT_GT(lit.r, row_colour(2).r);
    EXPECT_EQ(h.pixel(300, 170), row_colour(1));
    EXPECT_EQ(h.pixel(300, 198), row_colour(3));
    h.screenshot("scroll_row_lit.png");
    // Right of the area the row is masked, and the pointer there lights nothing.
    point_at(h, 420, 184);
    EXPECT_EQ(h.pixel(300, 176), row_colour(2));
    EXPECT_EQ(h.pixel(420, 184), kBackground);
}

TEST_F(ScrollScreen, TouchpadFractionsStillScroll) {
    for (int i = 0; i < 5; ++i) {
        wheel_at(h, 200, 200, 0.0F, -0.1F);
    }
    EXPECT_EQ(view().offset_y, 0);
    for (int i = 0; i < 5; ++i) {
        wheel_at(h, 200, 200, 0.0F, -0.1F);
    }
    EXPECT_EQ(view().offset_y, -24);
}

TEST(ScrollAreaOffTheWindow, IsReportedOnceAndTheFrameGoesOn) {
    Harness h;
    h.set_root(
        [](kiv::gui::MOD mod) {
            ScrollComponent scroll(mod, 300, 200, true, true, 10);
            Panel content(mod, 0, 0, 300, 200, 70, 90, 120, 255);
            Panel visible(mod, 500, 400, 300, 200);  // reaches past the window's corner
            visible.add(Attach(mod, ScrollBgLayerComponent(mod, 40, 40, 40, 255),
                               Attach(mod, scroll, content)));
            Panel later(mod, 20, 20, 50, 50, kOutside.r, kOutside.g, kOutside.b, 255);
            Panel root(mod, 0, 0, 640, 480);
            root.add(visible).add(later);
            return ChildGenerator(root);
        },
        640, 480, kBackground);
    ::testing::internal::CaptureStderr();
    h.step(5);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    std::size_t reports = 0;
    for (std::size_t at = errors.find("[CHECK BOOLEAN] FALSE"); at != std::string::npos;
         at = errors.find("[CHECK BOOLEAN] FALSE", at + 1)) {
        ++reports;
    }
    EXPECT_EQ(reports, 1U) << errors;
    EXPECT_NE(errors.find("sdl_drawer_scroll_bg_layer"), std::string::npos) << errors;
    // The window is left unmasked and everything drawn after the layer is still drawn.
    EXPECT_EQ(h.pixel(30, 30), kOutside);
    EXPECT_EQ(h.pixel(520, 420), (Rgba{70, 90, 120, 255}));
    EXPECT_EQ(h.pixel(100, 300), kBackground);
}

using SliderView = DrawnView<kiv::gui::Slider<std::nullptr_t>, &kiv::gui::Drawer::slider>;
using ScaleCtlView = DrawnView<kiv::gui::ScaleCtl<std::nullptr_t>, &kiv::gui::Drawer::scaleCtl>;

TEST(SliderAndScaleControl, KnobAtTheValueAndMarkerOfTheDividedArea) {
    Harness h;
    h.set_root(
        [](kiv::gui::MOD mod) {
            Panel root(mod, 0, 0, 640, 480);
            for (const int value : {0, 50, 100}) {
                SliderView slider(mod, 100, 40 + value, 200, 20);
                auto& v = *slider.view;
                v.r = 255;
                v.g = 255;
                v.b = 255;
                v.a = 255;
                v.minimum = 0;
                v.maximum = 100;
                v.value = static_cast<std::uint32_t>(value);
                v.knob_size = 10;
                root.add(slider);
            }
            ScaleCtlView scale(mod, 400, 100, 0, 0);
            auto& s = *scale.view;
            s.r = 0;
            s.g = 0;
            s.b = 255;
            s.a = 255;
            s.area_w = 120;
            s.area_h = 80;
            s.marker_x = 10;
            s.marker_y = 20;
            s.divisor = 4;
            root.add(scale);
            return ChildGenerator(root);
        },
        640, 480, kBackground);
    h.step(3);
    const Rgba white{255, 255, 255, 255};
    // Track from x 100 to 300 through the middle; knob of 10 centred on the value's place.
    EXPECT_EQ(h.pixel(200, 50), white);
    EXPECT_EQ(h.pixel(96, 46), white);  // value = minimum: knob on the left end
    EXPECT_EQ(h.pixel(93, 50), kBackground);
    EXPECT_EQ(h.pixel(200, 96), white);   // value in the middle
    EXPECT_EQ(h.pixel(304, 146), white);  // value = maximum: knob on the right end
    EXPECT_EQ(h.pixel(306, 150), kBackground);
    // Red across, green down the middle, and a marker of the area / 4 at (10, 20).
    EXPECT_EQ(h.pixel(405, 140), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(h.pixel(460, 105), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(h.pixel(412, 122), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(h.pixel(438, 138), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(h.pixel(441, 125), kBackground);
    h.screenshot("slider_scale.png");
}

}  // namespace
