// Names that hold a right-to-left letter keep the order they were written in. The shipped font
// has no Hebrew or Arabic glyph, so such a letter shows as the font's empty box; what matters is
// where the digits and kanji around it go. Each name is drawn beside the same name with its
// right-to-left letters replaced by a left-to-right letter the font lacks as well (Georgian),
// which shows the same box: the two must match pixel for pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/components/atoms/text/text_component.hpp"
#include "harness.hpp"
#include "hover_scroll_fixtures.hpp"

namespace {

using namespace kiv::screen;

constexpr Rgba cell_blue{20, 40, 90, 255};
constexpr int cell_w = 300;
constexpr int cell_h = 24;

struct WrittenOrder {
    const char* name;
    std::string written;
    std::string left_to_right;
};

std::vector<Rgba> pixels(const Harness& h, int x0, int y0, int w, int ht) {
    std::vector<Rgba> found;
    for (int y = y0; y < y0 + ht; ++y)
        for (int x = x0; x < x0 + w; ++x) found.push_back(h.pixel(x, y));
    return found;
}

int inked(const std::vector<Rgba>& cell) {
    int n = 0;
    for (const Rgba& pixel : cell) n += !(pixel == cell_blue);
    return n;
}

}  // namespace

TEST(TextDirection, ATextLedByARightToLeftLetterReadsInTheOrderWritten) {
    const WrittenOrder cases[] = {
        {"Hebrew letter first", "\u05e9 12345", "\u10d0 12345"},
        {"Hebrew letter last", "12345 \u05e9", "12345 \u10d0"},
        {"Hebrew, kanji and digits", "\u05d0 \u5165\u91d1 5000\u5186",
         "\u10d0 \u5165\u91d1 5000\u5186"},
        {"an Arabic word", "\u0645\u0631\u062d\u0628\u0627 2026",
         "\u10d0\u10d0\u10d0\u10d0\u10d0 2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.set_root(
            [&](kiv::gui::MOD mod) {
                Panel written(mod, 20, 20, cell_w, cell_h, cell_blue.r, cell_blue.g, cell_blue.b,
                              255);
                written.add(TextComponent(mod, false, c.written, 18, 255, 255, 255));
                Panel reference(mod, 20, 60, cell_w, cell_h, cell_blue.r, cell_blue.g, cell_blue.b,
                                255);
                reference.add(TextComponent(mod, false, c.left_to_right, 18, 255, 255, 255));
                Panel root(mod, 0, 0, 400, 120);
                root.add(written).add(reference);
                return ChildGenerator(root);
            },
            400, 120);
        h.step(2);
        const auto drawn = pixels(h, 20, 20, cell_w, cell_h);
        ASSERT_GT(inked(drawn), 100);
        const auto reference = pixels(h, 20, 60, cell_w, cell_h);
        int differing = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) differing += !(drawn[i] == reference[i]);
        EXPECT_EQ(differing, 0);
        if (&c == &cases[2]) h.screenshot("text_direction_hebrew_kanji.png");
    }
}
