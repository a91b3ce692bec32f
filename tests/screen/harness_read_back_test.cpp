// A harness told to read back only some rectangles: the window's first frame is read whole, later
// frames only there, where their pixels are those of a harness that reads everything.
#include <gtest/gtest.h>

#include <optional>

#include "gui/components/atoms/rect/rect_component.hpp"
#include "harness.hpp"
#include "test_components.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;

namespace {

constexpr Rgba background{40, 40, 40, 255};

// A red square at (10, 10), moved later to (30, 20).
struct Scene {
    std::optional<RectComponent> rect;
    void show(Harness& h) {
        h.set_root(
            [this](kiv::gui::MOD mod) {
                rect.emplace(mod, 10, 10, 50, 50, 255, 0, 0, 255);
                return ChildGenerator(*rect);
            },
            200, 120, background);
        h.step();
    }
    void move(Harness& h) {
        rect->get_view()->rel_x = 30;
        rect->get_view()->rel_y = 20;
        h.step();
    }
};

}  // namespace

TEST(HarnessReadBack, LaterFramesAreReadOnlyInTheRectanglesAskedFor) {
    kiv::screen::HarnessOptions options;
    options.read_back = {SDL_Rect{25, 15, 40, 30}, SDL_Rect{150, 70, 80, 80}};
    Harness partial(options), whole;
    Scene a, b;
    a.show(partial);
    b.show(whole);
    EXPECT_EQ(partial.pixel(12, 12), (Rgba{255, 0, 0, 255}));  // the first frame, whole
    a.move(partial);
    b.move(whole);
    const SDL_Rect inside[] = {{25, 15, 40, 30}, {150, 70, 50, 50}};  // the second one clipped
    for (const SDL_Rect& r : inside)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                ASSERT_EQ(partial.pixel(x, y), whole.pixel(x, y)) << x << ", " << y;
    EXPECT_EQ(partial.pixel(26, 16), background);
    EXPECT_EQ(partial.pixel(35, 25), (Rgba{255, 0, 0, 255}));
    // outside them the first frame stays
    EXPECT_EQ(partial.pixel(12, 12), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(whole.pixel(12, 12), background);
    EXPECT_GT(partial.read_back_ms(), 0.0);
}
