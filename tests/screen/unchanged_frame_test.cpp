// A frame whose picture is the one on screen is neither drawn nor presented; every kind of
// change still reaches the screen in the frame it happens in.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/highlight/highlight_component.hpp"
#include "harness.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;
namespace box = kiv::gui::box;

namespace {

// How many of `frames` frames presented a new picture of the main window.
int presented(Harness& h, int frames) {
    int count = 0;
    for (int i = 0; i < frames; ++i) {
        h.step();
        count += h.engine().presents(h.main_window()) ? 1 : 0;
    }
    return count;
}

// Pixels of a rectangle of the last picture.
std::vector<Rgba> region(const Harness& h, int x, int y, int w, int ht) {
    std::vector<Rgba> pixels;
    for (int j = y; j < y + ht; ++j)
        for (int i = x; i < x + w; ++i) pixels.push_back(h.pixel(i, j));
    return pixels;
}

constexpr Rgba kButton{200, 60, 60, 255};
constexpr Rgba kPressed{200, 200, 60, 255};
constexpr Rgba kItem{30, 60, 160, 255};
constexpr Rgba kRow{60, 160, 60, 255};

// In a 400 x 300 window: a button top left that changes colour when clicked, a text field
// along the bottom, an item in the middle that lights up under the pointer, a captured panel
// top right, and rows at the bottom right that another thread hands over (as a fetch does).
struct Screen : ::testing::Test {
    Harness h;
    std::shared_ptr<BoxComponent> button;
    std::shared_ptr<ClickComponent> click;
    std::shared_ptr<BoxTextComponent> field;
    std::shared_ptr<BoxComponent> item;
    std::shared_ptr<HighlightComponent> light;
    std::shared_ptr<BoxComponent> frame;
    std::shared_ptr<CaptureComponent> capture;
    std::shared_ptr<BoxTextComponent> label;
    std::shared_ptr<BoxComponent> rows_area;
    std::vector<std::shared_ptr<BoxComponent>> rows;
    std::atomic<int> rows_fetched{0};

    void SetUp() override {
        h.set_root(
            [this](kiv::gui::MOD mod) {
                button = std::make_shared<BoxComponent>(mod, 80, 40, kButton.r, kButton.g,
                                                        kButton.b, 255, box::TOP_LEFT);
                click = std::make_shared<ClickComponent>(mod, [this] {
                    auto* view = button->get_view();
                    view->g = view->g == kButton.g ? kPressed.g : kButton.g;
                });
                field = std::make_shared<BoxTextComponent>(
                    mod, 300, 30, 255, 255, 255, 255, box::BOTTOM_LEFT, true, "ab", 22, 0, 0, 0);
                item = std::make_shared<BoxComponent>(mod, 60, 30, kItem.r, kItem.g, kItem.b, 255,
                                                      box::CENTER);
                light = std::make_shared<HighlightComponent>(mod, 255, 255, 255, 80);
                frame =
                    std::make_shared<BoxComponent>(mod, 120, 80, 80, 80, 80, 255, box::TOP_RIGHT);
                capture = std::make_shared<CaptureComponent>(mod);
                label = std::make_shared<BoxTextComponent>(
                    mod, 110, 30, 200, 200, 200, 255, box::CENTER, false, "仕訳帳", 22, 0, 0, 0);
                rows_area = std::make_shared<BoxComponent>(mod, 60, 60, box::BOTTOM_RIGHT);
                const box::POS places[] = {box::TOP_LEFT, box::CENTER, box::BOTTOM_RIGHT};
                for (const box::POS place : places) {
                    rows.push_back(std::make_shared<BoxComponent>(mod, 20, 20, kRow.r, kRow.g,
                                                                  kRow.b, 255, place));
                }
                return ChildGenerator(Scene(mod, [this](Scene& s) {
                    s.append_child(button.get());
                    button->append_child(click.get());
                    s.append_child(field.get());
                    s.append_child(item.get());
                    item->append_child(light.get());
                    s.append_child(frame.get());
                    frame->append_child(capture.get());
                    capture->append_child(label.get());
                    s.append_child(rows_area.get());
                    const int shown = rows_fetched.load();
                    for (int i = 0; i < shown; ++i) rows_area->append_child(rows[i].get());
                }));
            },
            400, 300);
        h.settle();
        h.step(5);
    }
};

TEST_F(Screen, AStillScreenPresentsNothingNewAndKeepsItsLastPictureReadable) {
    h.screenshot("unchanged_frame_still.png");
    EXPECT_EQ(presented(h, 100), 0);
    // the harness still reads the last picture presented
    EXPECT_EQ(h.pixel(10, 10), kButton);
    EXPECT_EQ(h.pixel(200, 150), kItem);
}

TEST_F(Screen, EveryKindOfChangeReachesTheScreenInTheFrameItHappensIn) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<bool()> shown;
    };
    std::vector<Rgba> field_before;
    std::vector<Rgba> label_before;
    const Case cases[] = {
        {"a click",
         [&] {
             h.press(40, 20);
             h.release(40, 20);
         },
         [&] { return h.pixel(10, 10) == kPressed; }},
        {"a click that gives a field the focus (its caret appears)",
         [&] {
             field_before = region(h, 0, 270, 300, 30);
             h.press(100, 285);
             h.release(100, 285);
         },
         [&] { return region(h, 0, 270, 300, 30) != field_before; }},
        {"a key typed into the field",
         [&] {
             field_before = region(h, 0, 270, 300, 30);
             h.text("x");
         },
         [&] { return region(h, 0, 270, 300, 30) != field_before; }},
        {"the pointer coming to rest over the item", [&] { h.mouse_move(200, 150); },
         [&] {
             const Rgba lit = h.pixel(200, 150);
             return lit.r > kItem.r && lit.g > kItem.g;
         }},
        {"rows handed over by another thread",
         [&] { std::thread([&] { rows_fetched = 3; }).join(); },
         [&] { return h.pixel(345, 245) == kRow && h.pixel(395, 295) == kRow; }},
        {"the pointer leaving the item", [&] { h.mouse_move(10, 290); },
         [&] { return h.pixel(200, 150) == kItem; }},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(presented(h, 5), 0) << "before " << c.name;
        c.act();
        EXPECT_EQ(presented(h, 1), 1) << c.name;
        EXPECT_TRUE(c.shown()) << c.name;
    }
    h.screenshot("unchanged_frame_changed.png");

    // A capture painting again: the frame that writes it is presented, and what it wrote stays.
    ASSERT_EQ(presented(h, 5), 0);
    label_before = region(h, 285, 5, 110, 30);
    label->get_text()->text = "総勘定元帳";
    label->recapture();
    presented(h, 5);
    EXPECT_NE(region(h, 285, 5, 110, 30), label_before) << "a capture written anew";
    EXPECT_EQ(presented(h, 5), 0);
    h.screenshot("unchanged_frame_recaptured.png");
}

TEST_F(Screen, AWindowThatLostItsPixelsIsShownAgain) {
    ASSERT_EQ(presented(h, 5), 0);
    for (const SDL_EventType type : {SDL_EVENT_WINDOW_EXPOSED, SDL_EVENT_WINDOW_RESTORED,
                                     SDL_EVENT_WINDOW_RESIZED, SDL_EVENT_RENDER_TARGETS_RESET}) {
        SDL_Event event{};
        event.type = type;
        event.window.windowID = SDL_GetWindowID(h.sdl_window(h.main_window()));
        h.push(event);
        EXPECT_EQ(presented(h, 1), 1) << type;
        EXPECT_EQ(h.pixel(10, 10), kButton) << type;
        EXPECT_EQ(presented(h, 3), 0) << type;
    }
}

TEST(ApplicationScreen, AStillPageOfTheApplicationPresentsNothingNew) {
    Harness h;
    h.settle();
    h.step(20);
    h.screenshot("unchanged_frame_application.png");
    EXPECT_EQ(presented(h, 100), 0);
}

}  // namespace
