// A frame whose picture is the one on screen is neither drawn nor presented, and a still screen
// does no frame work at all; every kind of change still reaches the screen in the frame it
// happens in.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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

// How many of `frames` frames did their work (each renews the store's revision).
int working(Harness& h, int frames) {
    int count = 0;
    for (int i = 0; i < frames; ++i) {
        const std::string before = h.store().revision_text();
        h.step();
        count += h.store().revision_text() != before ? 1 : 0;
    }
    return count;
}

// The loop's times for the scene: it rests as soon as the active time after the last change
// is over, and no heartbeat comes between (a test sees each working frame it causes).
constexpr kiv::rest::Times kQuickRest{std::chrono::milliseconds(60), std::chrono::hours(1)};

// Lets the active time after the last change run out; the next frames rest.
void come_to_rest(Harness& h) {
    h.settle();
    std::this_thread::sleep_for(kQuickRest.active);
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
    Harness h{kiv::screen::HarnessOptions{{}, false, kQuickRest}};
    // runs of the scene's configure, i.e. rebuilds of the tree
    std::atomic<int> builds{0};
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
                    ++builds;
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

TEST_F(Screen, AStillScreenDoesNoFrameWorkPresentsNothingNewAndKeepsItsLastPictureReadable) {
    h.screenshot("unchanged_frame_still.png");
    come_to_rest(h);
    const int built = builds;
    EXPECT_EQ(working(h, 100), 0);
    EXPECT_EQ(builds, built) << "a resting frame rebuilt the tree";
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
        {"rows handed over by another thread, which wakes the loop as every request's end does",
         [&] {
             std::thread([&] {
                 rows_fetched = 3;
                 h.store().wake();
             }).join();
         },
         [&] { return h.pixel(345, 245) == kRow && h.pixel(395, 295) == kRow; }},
        {"the pointer leaving the item", [&] { h.mouse_move(10, 290); },
         [&] { return h.pixel(200, 150) == kItem; }},
    };
    for (const Case& c : cases) {
        come_to_rest(h);
        ASSERT_EQ(working(h, 5), 0) << "before " << c.name;
        ASSERT_EQ(presented(h, 5), 0) << "before " << c.name;
        c.act();
        EXPECT_EQ(presented(h, 1), 1) << c.name;
        EXPECT_TRUE(c.shown()) << c.name;
    }
    h.screenshot("unchanged_frame_changed.png");

    // A capture painting again, changed from outside the loop as another thread would (which
    // wakes it): the frame that writes it is presented, and what it wrote stays.
    come_to_rest(h);
    ASSERT_EQ(working(h, 5), 0);
    label_before = region(h, 285, 5, 110, 30);
    label->get_text()->text = "総勘定元帳";
    label->recapture();
    h.store().wake();
    EXPECT_EQ(presented(h, 1), 1) << "the capture's first frame";
    presented(h, 5);
    EXPECT_NE(region(h, 285, 5, 110, 30), label_before) << "a capture written anew";
    EXPECT_EQ(presented(h, 5), 0);
    h.screenshot("unchanged_frame_recaptured.png");
}

TEST_F(Screen, AWindowThatLostItsPixelsIsShownAgain) {
    for (const SDL_EventType type : {SDL_EVENT_WINDOW_EXPOSED, SDL_EVENT_WINDOW_RESTORED,
                                     SDL_EVENT_WINDOW_RESIZED, SDL_EVENT_RENDER_TARGETS_RESET}) {
        come_to_rest(h);
        ASSERT_EQ(working(h, 5), 0) << type;
        SDL_Event event{};
        event.type = type;
        event.window.windowID = SDL_GetWindowID(h.sdl_window(h.main_window()));
        h.push(event);
        EXPECT_EQ(presented(h, 1), 1) << type;
        EXPECT_EQ(h.pixel(10, 10), kButton) << type;
        EXPECT_EQ(presented(h, 3), 0) << type;
    }
}

// With the program's own times: a still page works only on the heartbeat.
TEST(ApplicationScreen, AStillPageOfTheApplicationPresentsNothingNewAndWorksOnlyOnTheHeartbeat) {
    Harness h{kiv::screen::HarnessOptions{{}, false, kiv::rest::Times{}}};
    h.settle();
    h.step(20);
    h.screenshot("unchanged_frame_application.png");
    const kiv::rest::Times times;
    std::this_thread::sleep_for(times.active);
    const auto start = std::chrono::steady_clock::now();
    int worked = 0;
    int shown = 0;
    for (int i = 0; i < 100; ++i) {
        worked += working(h, 1);
        shown += h.engine().presents(h.main_window()) ? 1 : 0;
    }
    const auto beats = (std::chrono::steady_clock::now() - start) / times.heartbeat;
    EXPECT_EQ(shown, 0);
    EXPECT_GE(worked, 1) << "the heartbeat";
    EXPECT_LE(worked, beats + 1);
}

// What changes with time alone (here a box that turns another colour at a set moment, as a
// throttle falls due) shows in the first frame that works after it came, though nothing stirs
// the loop: the heartbeat's frame rebuilds the tree. How soon that frame comes is the rest's own
// promise (its unit tests); on a loaded machine it comes later, so here it is only awaited.
TEST(Heartbeat, AChangeThatComesWithTimeAloneShowsWithinIt) {
    using Clock = std::chrono::steady_clock;
    Harness h{kiv::screen::HarnessOptions{{}, false, kiv::rest::Times{}}};
    std::shared_ptr<BoxComponent> panel;
    std::atomic<Clock::time_point> due{Clock::time_point::max()};
    h.set_root(
        [&](kiv::gui::MOD mod) {
            panel = std::make_shared<BoxComponent>(mod, 80, 40, kButton.r, kButton.g, kButton.b,
                                                   255, box::TOP_LEFT);
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                s.append_child(panel.get());
                panel->get_view()->g = Clock::now() >= due.load() ? kPressed.g : kButton.g;
            }));
        },
        400, 300);
    h.settle();
    h.step(5);
    const kiv::rest::Times times;
    std::this_thread::sleep_for(times.active);
    ASSERT_EQ(h.pixel(10, 10), kButton);
    // a few heartbeats ahead: frames rest meanwhile, even where some run slow
    due = Clock::now() + times.heartbeat * 3;
    int frames = 0;
    int worked = 0;
    // frames that started once the change had come and did their work
    int worked_after_due = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (h.pixel(10, 10) != kPressed && Clock::now() < deadline) {
        const bool after_due = Clock::now() >= due.load();
        const int work = working(h, 1);
        worked += work;
        worked_after_due += after_due ? work : 0;
        ++frames;
    }
    EXPECT_LE(worked_after_due, 1) << "a frame worked after the change came and did not show it";
    ASSERT_EQ(h.pixel(10, 10), kPressed) << "never shown";
    EXPECT_LT(worked, frames) << "the loop rested meanwhile";
}

}  // namespace
