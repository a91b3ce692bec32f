// Rects, images and pages drawn by the real frame loop, checked pixel by pixel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "gui/components/atoms/image/image_component.hpp"
#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "harness.hpp"
#include "test_components.hpp"

using kiv::screen::AreaComponent;
using kiv::screen::GroupComponent;
using kiv::screen::Harness;
using kiv::screen::Rgba;

namespace {

// The clear colour every window here is given; any pixel a component does not cover must read
// exactly this.
constexpr Rgba background{40, 40, 40, 255};

// Compares channel by channel, alpha included, within a tolerance of 2 by default, for pixels that
// come from blending, where rounding can move a channel by a unit.
bool near(const Rgba& a, const Rgba& b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// A 4 x 4 picture: red, green / blue, white quadrants, fully opaque.
Rgba quadrants(int x, int y) {
    // Pixel function for TempTree::add_png: for example, (3, 1) is green and (1, 3) is blue.
    if (y < 2) return x < 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
    return x < 2 ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 255, 255};
}

}  // namespace

// Children are placed relative to their AreaComponent, not to the window, and may reach past its
// 100 x 50 size.
TEST(RectDrawing, FillsExactlyItsRectangleRelativeToItsParent) {
    Harness h;
    // With the area at (20, 30), the bar lands at (25, 38), the red rect at (30, 50) and the blue
    // one at x 80..89, y 50..59. At (85, 55) red and green come from 40 * 127 / 255 ≈ 20 and blue
    // from 255 * 128 / 255 + 20 ≈ 148, which near() accepts against 147.
    h.set_root(
        [](kiv::gui::MOD mod) {
            return ChildGenerator(
                AreaComponent(mod, 20, 30, 100, 50,
                              {RectComponent(mod, 5, 8, 100, 2, 70, 70, 70, 255),
                               RectComponent(mod, 10, 20, 30, 5, 255, 0, 0, 255),
                               // half transparent blue over the window background
                               RectComponent(mod, 60, 20, 10, 10, 0, 0, 255, 128)}));
        },
        200, 120, background);
    // One frame of the real loop, so the window's pixels can be read back.
    h.step();
    h.screenshot("rect_drawing.png");

    // the bar of 100 x 2 at (25, 38), whatever the parent's size
    EXPECT_EQ(h.pixel(25, 38), (Rgba{70, 70, 70, 255}));
    // 124 = 25 + 100 - 1 and 39 = 38 + 2 - 1 are the bar's last column and row, so 125 and 40 lie
    // just past them.
    EXPECT_EQ(h.pixel(124, 39), (Rgba{70, 70, 70, 255}));
    EXPECT_EQ(h.pixel(125, 38), background);
    EXPECT_EQ(h.pixel(25, 40), background);
    // the red rect covers x 30..59, y 50..54 and nothing else
    EXPECT_EQ(h.pixel(30, 50), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(h.pixel(59, 54), (Rgba{255, 0, 0, 255}));
    // Each of these four steps one pixel past one edge of the red rect.
    EXPECT_EQ(h.pixel(29, 50), background);
    EXPECT_EQ(h.pixel(60, 54), background);
    EXPECT_EQ(h.pixel(30, 55), background);
    EXPECT_EQ(h.pixel(30, 49), background);
    // alpha 128 blends half over what lies below
    EXPECT_TRUE(near(h.pixel(85, 55), Rgba{20, 20, 147, 255})) << h.pixel(85, 55);
}

// A view's rel_x and rel_y are read again each frame, so moving them needs no rebuild of the tree.
TEST(RectDrawing, FollowsAChangedPositionInTheNextFrame) {
    Harness h;
    std::optional<RectComponent> rect;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            rect.emplace(mod, 0, 0, 10, 10, 0, 255, 0, 255);
            return ChildGenerator(*rect);
        },
        100, 100, background);
    h.step();
    EXPECT_EQ(h.pixel(5, 5), (Rgba{0, 255, 0, 255}));
    // At x = -5 only the columns 0..4 stay in the window, over rows 50..59, so (4, 59) is green
    // and (5, 50) is background.
    rect->get_view()->rel_x = -5;
    rect->get_view()->rel_y = 50;
    h.step();
    EXPECT_EQ(h.pixel(5, 5), background);
    EXPECT_EQ(h.pixel(0, 50), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(h.pixel(4, 59), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(h.pixel(5, 50), background);
}

TEST(ImageDrawing, StretchesThePictureOverItsParentAndTintsIt) {
    kiv::screen::TempTree tree;
    tree.add_png("quadrants.png", 4, 4, quadrants);
    // The harness takes its share tree from the temporary one, so quadrants.png is found under
    // that name.
    Harness h({.tree = tree.path()});
    std::optional<ImageComponent> plain;
    std::optional<ImageComponent> tinted;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            plain.emplace(mod, "quadrants.png");
            tinted.emplace(mod, "quadrants.png");
            // A colour modulation: each channel is scaled by the tint over 255. In the 40 x 40
            // area at (100, 20) each quadrant is 20 x 20, so (135, 55) is the white quadrant and
            // (135, 25) the green one.
            tinted->set_color(255, 0, 0);
            return ChildGenerator(
                GroupComponent(mod, {AreaComponent(mod, 10, 20, 80, 40, {*plain}),
                                     AreaComponent(mod, 100, 20, 40, 40, {*tinted})}));
        },
        160, 80, background);
    h.step();
    h.screenshot("image_drawing.png");

    // 4 x 4 stretched to 80 x 40 at (10, 20): each quadrant is 40 x 20
    EXPECT_EQ(h.pixel(15, 25), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(h.pixel(85, 25), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(h.pixel(15, 55), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(h.pixel(85, 55), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(h.pixel(9, 25), background);
    EXPECT_EQ(h.pixel(90, 25), background);
    EXPECT_EQ(h.pixel(15, 60), background);
    // modulation (255, 0, 0): white turns red, green and blue turn black
    EXPECT_EQ(h.pixel(135, 55), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(h.pixel(135, 25), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(h.pixel(105, 55), (Rgba{0, 0, 0, 255}));

    // a copy shares the view: tinting through it tints the original
    ImageComponent copy(*plain);
    copy.set_color(0, 0, 0);
    // The area sits at x 10, so position 5 moves the picture to x 15..94: 92 falls inside it and
    // 12 outside.
    copy.set_position(5, 0);
    h.step();
    EXPECT_EQ(h.pixel(85, 55), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(h.pixel(92, 55), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(h.pixel(12, 55), background);
}

TEST(ImageDrawing, APictureThatWasNotLoadedFailsTheFrameButNotTheProgram) {
    Harness h;
    h.set_root(
        [](kiv::gui::MOD mod) {
            return ChildGenerator(GroupComponent(
                mod, {RectComponent(mod, 0, 0, 10, 10, 0, 255, 0, 255),
                      AreaComponent(mod, 20, 0, 10, 10, {ImageComponent(mod, "missing.png")})}));
        },
        100, 100, background);
    // The missing key is reported on standard output and the file name on standard error, so both
    // are captured around the frames.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    h.step(2);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_THAT(out, testing::HasSubstr("[CONTAINS] KEY NOT FOUND "));
    EXPECT_THAT(err, testing::HasSubstr("missing.png"));
    // The failure ends that view's drawing and leaves the frame loop going.
    EXPECT_TRUE(h.program().running());
    // what was drawn before the failing view still shows
    EXPECT_EQ(h.pixel(5, 5), (Rgba{0, 255, 0, 255}));
}

TEST(PageDrawing, OnlyTheStoresPageShowsItsContent) {
    Harness h;
    // Page n puts its square at x = 10 n, and shown() reads x = 10..70, so the expected {3} and
    // {2} also tie JOURNAL and JOURNAL_DESCRIPTION to those values.
    const std::vector<kiv::gui::page::MAIN> values = {kiv::gui::page::ACCOUNT_ITEM,
                                                      kiv::gui::page::JOURNAL_DESCRIPTION,
                                                      kiv::gui::page::JOURNAL,
                                                      kiv::gui::page::SYSTEM_MESSAGE,
                                                      kiv::gui::page::SUBJOURNAL,
                                                      kiv::gui::page::GENERAL_LEDGER,
                                                      kiv::gui::page::FINANCIAL_STATEMENT};
    std::vector<std::shared_ptr<kiv::gui::DOM>> nodes;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            std::vector<ChildGenerator> pages;
            for (const auto value : values) {
                // page n shows a white square at x = 10 n
                PageComponent page(mod, RectComponent(mod, 10 * value, 0, 5, 5, 255, 255, 255, 255),
                                   value);
                // page() yields a weak pointer to its node; the locked shared_ptr lets the test
                // read the node's children after later frames.
                nodes.push_back(page().lock());
                pages.emplace_back(page);
            }
            return ChildGenerator(GroupComponent(mod, pages));
        },
        100, 20, background);
    const auto shown = [&] {
        std::vector<int> pages;
        for (int page = 1; page <= 7; ++page) {
            if (h.pixel(10 * page, 0) == Rgba{255, 255, 255, 255}) pages.push_back(page);
        }
        return pages;
    };
    const auto with_children = [&] {
        std::vector<int> pages;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Checks the tree as well as the pixels: a page other than the store's has no children
            // at all, not merely hidden ones.
            if (nodes[i]->getChildCount() > 0) pages.push_back(values[i]);
        }
        return pages;
    };

    h.store().page = kiv::gui::page::JOURNAL;
    h.step();
    EXPECT_EQ(shown(), std::vector<int>{3});
    EXPECT_EQ(with_children(), std::vector<int>{3});

    h.store().page = kiv::gui::page::JOURNAL_DESCRIPTION;
    h.step();
    EXPECT_EQ(shown(), std::vector<int>{2});
    EXPECT_EQ(with_children(), std::vector<int>{2});

    // a page that no page atom holds shows nothing at all
    h.store().page = kiv::gui::page::NONE;
    h.step();
    EXPECT_EQ(shown(), std::vector<int>{});
    EXPECT_EQ(with_children(), std::vector<int>{});
}
