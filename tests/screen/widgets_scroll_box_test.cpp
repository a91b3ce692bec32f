// The scroll box: content seen only through its window, moved by the wheel within bounds,
// and sent home by reset_scroll.
#include <gtest/gtest.h>

#include <memory>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_bounds.hpp"
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"
#include "harness.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {
const Rgba red{200, 0, 0, 255}, green{0, 200, 0, 255}, blue{0, 0, 200, 255};
const Rgba surround{10, 10, 60, 255};
}  // namespace

TEST(ScrollBox, ShowsContentThroughItsWindowAndScrollsWithinBounds) {
    Harness h;
    std::shared_ptr<BoxComponent> form_box;
    std::shared_ptr<CaptureComponent> content_capture;
    std::shared_ptr<ScrollBoxComponent> scroll_box;
    std::vector<std::shared_ptr<RectComponent>> bands;
    std::shared_ptr<ClickComponent> blue_click;
    int clicks = 0;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            // A 200 x 100 window at the centre (100, 150) of a 400 x 400 area, over content
            // 200 x 300 of three bands captured ON: it may scroll from 0 to -200.
            // (A holder drawn in layer 9 would cover the content drawn in layer 1: it is
            // transparent.)
            form_box =
                std::make_shared<BoxComponent>(mod, 400, 400, 0, 0, 0, 0, kiv::gui::box::TOP_LEFT);
            scroll_box = std::make_shared<ScrollBoxComponent>(
                mod, 200, 100, kiv::gui::box::CENTER, 200, 300, false, true, 100, 0, 0,
                kiv::gui::scroll::scroll_minimum(100, 300), 0, surround.r, surround.g, surround.b,
                255);
            content_capture = std::make_shared<CaptureComponent>(mod);
            for (int i = 0; i < 3; ++i) {
                const Rgba c = i == 0 ? red : i == 1 ? green : blue;
                bands.push_back(
                    std::make_shared<RectComponent>(mod, 0, 100 * i, 200, 100, c.r, c.g, c.b, 255));
            }
            blue_click = std::make_shared<ClickComponent>(mod, [&] { ++clicks; });
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                s.append_child(form_box.get());
                form_box->append_child(scroll_box.get());
                scroll_box->append(content_capture.get());
                for (auto& band : bands) content_capture->append_child(band.get());
                bands[2]->append_child(blue_click.get());
            }));
        },
        400, 400);
    auto settle = [&](Rgba at_top) {
        return kiv::screen::step_until(h, [&] { return h.pixel(200, 160) == at_top; });
    };
    EXPECT_TRUE(settle(red));
    // Outside the window the rest of the OS window is covered, the form included.
    EXPECT_EQ(h.pixel(200, 140), surround);
    EXPECT_EQ(h.pixel(200, 260), surround);
    EXPECT_EQ(h.pixel(50, 50), surround);
    h.screenshot("widgets_scroll_box.png");
    // The blue band lies below the window: a press there does not reach it.
    h.click(200, 360);
    EXPECT_EQ(clicks, 0);

    h.wheel(200, 200, 0, -1);
    EXPECT_TRUE(settle(green));
    h.wheel(200, 200, 0, -5);  // stops at -200
    EXPECT_TRUE(settle(blue));
    EXPECT_EQ(h.pixel(200, 245), blue);
    h.click(200, 200);
    EXPECT_EQ(clicks, 1);
    h.wheel(200, 200, 3, 0);  // no horizontal scrolling
    h.step(3);
    EXPECT_EQ(h.pixel(105, 160), blue);

    // Home again, once the content's capture lays it out anew.
    scroll_box->reset_scroll();
    content_capture->recapture();
    EXPECT_TRUE(settle(red));
}
