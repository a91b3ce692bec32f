// A text the font library refuses for another reason than drawing nothing of it: the refusal is a
// fault, reported once; the view shows nothing until its text changes, and the views after it
// are drawn. The font is given a negative line skip, which the font library takes and then
// refuses every text of two lines with, while each line has its width.
#include <SDL3_ttf/SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "../unit/cout_capture.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/atoms/text/text_component.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"
#include "gui/view/text.hpp"
#include "harness.hpp"
#include "hover_scroll_fixtures.hpp"

namespace {

using namespace kiv::screen;

constexpr Rgba background{40, 40, 40, 255};
constexpr Rgba box_colour{20, 40, 90, 255};
constexpr Rgba tooltip_colour{250, 250, 210, 255};
constexpr int text_size = 18;

// A text whose node the test reads: whether its drawing failed in the last frame.
class ReadText : public TextComponent {
  public:
    using TextComponent::TextComponent;
    const kiv::gui::PassFlags& flags() const { return dom->getPassFlags(); }
};

struct RefusedTextScreen : ::testing::Test {
    Harness h;
    std::shared_ptr<ReadText> refused, later;

    void SetUp() override {
        h.set_root(
            [&](kiv::gui::MOD mod) {
                refused =
                    std::make_shared<ReadText>(mod, false, "ab\ncd", text_size, 255, 255, 255);
                later = std::make_shared<ReadText>(mod, false, "later", text_size, 255, 255, 255);
                Panel first(mod, 20, 20, 200, 80, box_colour.r, box_colour.g, box_colour.b, 255);
                first.add(*refused);
                Panel second(mod, 20, 120, 200, 30, box_colour.r, box_colour.g, box_colour.b, 255);
                second.add(*later);
                Panel root(mod, 0, 0, 320, 200);
                root.add(first).add(second);
                return ChildGenerator(root);
            },
            320, 200, background);
        TTF_SetFontLineSkip(font(), -100);
    }

    TTF_Font* font() const {
        return h.engine().fonts.at(std::string(KIV_DEFAULT_FONT) + std::to_string(text_size)).get();
    }

    // Pixels of the rectangle that are not the box's colour.
    int ink(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += h.pixel(x, y) != box_colour;
        return n;
    }

    // The located lines the text drawer printed on standard output and standard error.
    struct Printed {
        std::string out;
        std::string err;
    };
    Printed frames(int count) {
        const kiv::test::StreamCapture out(std::cout);
        const kiv::test::StreamCapture err(std::cerr);
        h.step(count);
        return {out.out.str(), err.out.str()};
    }
};

int reports(const std::string& printed, const std::string& drawer = "sdl_drawer_text") {
    int n = 0;
    for (auto at = printed.find(drawer); at != std::string::npos; at = printed.find(drawer, at + 1))
        ++n;
    return n;
}

TEST_F(RefusedTextScreen, IsReportedOnceAndShowsNothingUntilItsTextChanges) {
    Printed printed = frames(20);
    EXPECT_EQ(reports(printed.out), 1) << printed.out;
    EXPECT_NE(printed.out.find("[CHECK POINTER] NULL POINTER: ab\ncd"), std::string::npos)
        << printed.out;
    EXPECT_EQ(reports(printed.err), 1) << printed.err;
    // Left out by the text drawer itself: the frames after the first do not render it again.
    EXPECT_FALSE(refused->flags().draw_failing);
    EXPECT_EQ(ink(20, 20, 220, 100), 0);
    EXPECT_GT(ink(20, 120, 220, 150), 20);  // the text after it is drawn
    h.screenshot("refused_text.png");

    refused->get_text()->text = "ef\ngh";
    printed = frames(20);
    EXPECT_EQ(reports(printed.out), 1) << printed.out;
    EXPECT_EQ(reports(printed.err), 1) << printed.err;

    TTF_SetFontLineSkip(font(), TTF_GetFontHeight(font()));
    refused->get_text()->text = "ab\ncd";
    printed = frames(2);
    EXPECT_EQ(reports(printed.out) + reports(printed.err), 0) << printed.out << printed.err;
    EXPECT_GT(ink(20, 20, 220, 100), 20);
}

// A tooltip refused alike is told once while the pointer rests on its item, not in every frame
// that asks for it again; a new text is asked for again, told again while refused, and drawn once
// the font library takes it.
TEST(RefusedTooltip, IsToldOnceWhileThePointerRestsAndAskedAgainForANewText) {
    Harness h;
    std::optional<HoverComponent> tip;
    h.set_root(
        [&tip](kiv::gui::MOD mod) {
            Panel item(mod, 20, 20, 120, 32, box_colour.r, box_colour.g, box_colour.b, 255);
            tip.emplace(mod, "ab\ncd", text_size, tooltip_colour.r, tooltip_colour.g,
                        tooltip_colour.b, 255, 20, 20, 20, kiv::gui::hover::BELOW);
            item.add(*tip);
            Panel root(mod, 0, 0, 320, 200);
            root.add(item);
            return ChildGenerator(root);
        },
        320, 200, background);
    TTF_Font* font =
        h.engine().fonts.at(std::string(KIV_DEFAULT_FONT) + std::to_string(text_size)).get();
    TTF_SetFontLineSkip(font, -100);
    // Tooltip pixels below the item, where it is drawn.
    const auto tooltip_ink = [&h] {
        int n = 0;
        for (int y = 52; y < 200; ++y)
            for (int x = 0; x < 320; ++x) n += h.pixel(x, y) == tooltip_colour;
        return n;
    };
    // What the frames print on standard output and standard error.
    const auto told = [](const std::function<void()>& frames) {
        const kiv::test::StreamCapture out(std::cout);
        const kiv::test::StreamCapture err(std::cerr);
        frames();
        return out.out.str() + err.out.str();
    };
    std::string printed = told([&h] {
        point_at(h, 60, 30);
        h.step(20);
    });
    EXPECT_EQ(reports(printed, "sdl_drawer_hover"), 1) << printed;
    EXPECT_NE(printed.find("[CHECK POINTER] NULL POINTER: ab\ncd"), std::string::npos) << printed;
    EXPECT_EQ(tooltip_ink(), 0);

    tip->get_view()->text = "ef\ngh";
    printed = told([&h] { h.step(20); });
    EXPECT_EQ(reports(printed, "sdl_drawer_hover"), 1) << printed;
    EXPECT_NE(printed.find("[CHECK POINTER] NULL POINTER: ef\ngh"), std::string::npos) << printed;

    TTF_SetFontLineSkip(font, TTF_GetFontHeight(font));
    tip->get_view()->text = "ab\ncd";
    printed = told([&h] { h.step(2); });
    EXPECT_EQ(reports(printed, "sdl_drawer_hover"), 0) << printed;
    EXPECT_GT(tooltip_ink(), 20);
}

}  // namespace
