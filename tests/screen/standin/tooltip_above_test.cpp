// A tooltip lies above everything else of its window: whatever the page draws later in the tree,
// on the tooltip's own layer or higher, stays under it. Inside its box only the tooltip's own
// colours show: its background and its text, with the blends of the two that smooth the glyphs.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "gui/theme.hpp"
#include "harness.hpp"
#include "standin_process.hpp"
#include "web/io_loop/io_loop.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;

namespace {

struct Rect {
    int x0, y0, x1, y1;
};

using Picture = std::vector<std::vector<Rgba>>;

Picture picture(const Harness& h, const std::string& window, Rect area) {
    Picture rows;
    for (int y = area.y0; y < area.y1; ++y) {
        rows.emplace_back();
        for (int x = area.x0; x < area.x1; ++x) rows.back().push_back(h.pixel(window, x, y));
    }
    return rows;
}

// The smallest rectangle that holds every pixel of `area` that differs between the two pictures.
std::optional<Rect> changed(const Picture& before, const Picture& after, Rect area) {
    std::optional<Rect> found;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) {
            if (before[y - area.y0][x - area.x0] == after[y - area.y0][x - area.x0]) continue;
            if (!found) found = Rect{x, y, x + 1, y + 1};
            found->x0 = std::min(found->x0, x);
            found->y0 = std::min(found->y0, y);
            found->x1 = std::max(found->x1, x + 1);
            found->y1 = std::max(found->y1, y + 1);
        }
    return found;
}

// Whether a pixel is the background, the text colour or a blend of the two.
bool between(Rgba pixel, Rgba background, Rgba text) {
    const int spans[3] = {text.r - background.r, text.g - background.g, text.b - background.b};
    const int seen[3] = {pixel.r - background.r, pixel.g - background.g, pixel.b - background.b};
    const int at = static_cast<int>(
        std::max_element(spans, spans + 3, [](int a, int b) { return std::abs(a) < std::abs(b); }) -
        spans);
    const double share = spans[at] == 0 ? 0.0 : static_cast<double>(seen[at]) / spans[at];
    if (share < -0.02 || share > 1.02) return false;
    for (int c = 0; c < 3; ++c)
        if (std::abs(seen[c] - share * spans[c]) > 3) return false;
    return true;
}

// Pixels of the box that are neither the tooltip's background nor its text.
int strays(const Harness& h, const std::string& window, Rect box, Rgba background, Rgba text) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            n += !between(h.pixel(window, x, y), background, text);
    return n;
}

// Moves the pointer into a window (a motion event, as a real pointer sends) and runs a frame.
void point_in(Harness& h, const std::string& window, int x, int y) {
    SDL_Window* sdl = h.sdl_window(window);
    ASSERT_NE(sdl, nullptr) << window;
    SDL_WarpMouseInWindow(sdl, static_cast<float>(x), static_cast<float>(y));
    for (int i = 0; i < 10; ++i) SDL_PumpEvents();
    SDL_Event motion{};
    motion.type = SDL_EVENT_MOUSE_MOTION;
    motion.motion.windowID = SDL_GetWindowID(sdl);
    motion.motion.x = static_cast<float>(x);
    motion.motion.y = static_cast<float>(y);
    h.push(motion);
    h.step();
}

struct Tip {
    const char* name;
    int x, y;   // where the pointer rests: on the item that carries the tooltip
    Rect area;  // where the tooltip may lie
};

// Points at an item and finds the tooltip as what changed in the area since the pointer rested
// elsewhere; then checks that nothing but the tooltip shows inside its box.
void expect_tooltip_on_top(Harness& h, const std::string& window, const Tip& tip, Rgba background,
                           Rgba text, const std::string& screenshot) {
    SCOPED_TRACE(tip.name);
    point_in(h, window, 5, tip.area.y1 + 5);
    h.step(2);
    const Picture before = picture(h, window, tip.area);
    point_in(h, window, tip.x, tip.y);
    std::optional<Rect> box;
    ASSERT_TRUE(kiv::screen::step_until(h, [&] {
        box = changed(before, picture(h, window, tip.area), tip.area);
        return box.has_value();
    }));
    h.step(2);
    box = changed(before, picture(h, window, tip.area), tip.area);
    ASSERT_TRUE(box.has_value());
    h.screenshot(window, screenshot);
    // a box of a line of text at least
    EXPECT_GE(box->y1 - box->y0, 18);
    EXPECT_GE(box->x1 - box->x0, 30);
    EXPECT_EQ(strays(h, window, *box, background, text), 0)
        << "box " << box->x0 << "," << box->y0 << " to " << box->x1 << "," << box->y1;
}

Rgba colour_of(const auto& theme_colour) {
    return Rgba{static_cast<std::uint8_t>(theme_colour.r),
                static_cast<std::uint8_t>(theme_colour.g),
                static_cast<std::uint8_t>(theme_colour.b), 255};
}

struct TooltipScreen : ::testing::Test {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    const kiv::gui::ClassicTheme theme;

    // Runs until the page has fetched its list and drawn its table.
    void SetUp() override {
        h.step(150);  // the first fetch is due a second after start
        ASSERT_TRUE(kiv::screen::step_until(
            h, [&] { return !h.mod().io_loop->io_busy(); }, 500));
        h.step(10);
    }
};

}  // namespace

// The main header's lock and compile icons hang their tooltips over the account-item page's
// table header, whose labels come later in the tree.
TEST_F(TooltipScreen, TheHeadersTooltipsLieOverThePage) {
    const Rgba background = colour_of(theme.action_color);
    const Rgba text = colour_of(theme.action_text_color);
    const Tip tips[] = {
        {"lock", 724 + 25, 25, {724, 50, 1024, 130}},
        {"compile", 774 + 25, 25, {774, 50, 1024, 130}},
    };
    for (const Tip& tip : tips)
        expect_tooltip_on_top(h, h.main_window(), tip, background, text,
                              std::string("tooltip_above_") + tip.name + ".png");
}

// The journal's operation window hangs the deletion's lock tooltip over its entry form, whose
// first label comes later in the tree.
TEST_F(TooltipScreen, TheOperationWindowsLockTooltipLiesOverItsForm) {
    h.click(25, 25);  // the journal page
    h.step(3);
    h.click(25, 25);  // its operation window, on the entry form
    std::string window;
    ASSERT_TRUE(kiv::screen::step_until(h, [&] {
        window = kiv::screen::window_sized(h, 512, 384);
        return !window.empty();
    }));
    h.step(10);
    h.screenshot(window, "tooltip_above_operation_window_before.png");
    const Tip tip{"deletion locked", 180, 20, {160, 40, 512, 120}};
    expect_tooltip_on_top(h, window, tip, Rgba{200, 200, 200, 255}, Rgba{0, 0, 0, 255},
                          "tooltip_above_operation_window.png");
}
