// The engine's loading of images and fonts, its windows, and the event pump.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "atoms_scene.hpp"
#include "config/capture.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/atoms/window/window_component.hpp"
#include "gui/dom/event_handler.hpp"
#include "harness.hpp"
#include "test_components.hpp"

using kiv::screen::GroupComponent;
using kiv::screen::Harness;
using kiv::screen::Rgba;

namespace {

// Collects keys in the map's own iteration order; the expected vectors below are in string order
// ("144" before "16"), so they hold only while the map iterates sorted.
std::vector<std::string> keys(const auto& map) {
    std::vector<std::string> names;
    for (const auto& [name, value] : map) names.push_back(name);
    return names;
}

// A flat picture for files whose content the tests do not look at.
Rgba grey(int, int) {
    return {128, 128, 128, 255};
}

}  // namespace

TEST(EngineLoading, LoadsPngFilesAndOpensEveryFontAtEveryThemeSize) {
    kiv::screen::TempTree tree;
    tree.add_png("x.png", 2, 2, grey);
    tree.add_png("brand.png", 3, 3, grey);
    // Neither the dot-named PNG nor notes.txt may appear among the surfaces: only brand.png and
    // x.png are expected.
    tree.add_png(".hidden.png", 2, 2, grey);
    tree.add_file("share/png/notes.txt", "not a picture");
    // The load paths are printed while the harness is being built, so the capture has to start
    // before construction.
    testing::internal::CaptureStdout();
    Harness h({.tree = tree.path()});
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_THAT(out, testing::HasSubstr("[SQL_Engine] png_path => ../share/png\n"));
    EXPECT_THAT(out, testing::HasSubstr("[SQL_Engine] ttf_path => ../share/ttf\n"));
    EXPECT_EQ(keys(h.engine().surfaces), (std::vector<std::string>{"brand.png", "x.png"}));
    const std::string font = KIV_DEFAULT_FONT;
    // A font is keyed by file name followed by point size, for example font + "18", one key for
    // each of seven sizes.
    EXPECT_EQ(keys(h.engine().fonts),
              (std::vector<std::string>{font + "144", font + "16", font + "18", font + "22",
                                        font + "288", font + "36", font + "72"}));

    // a new window gets one texture per picture, keyed by window name and file name
    h.step();
    const std::string w = h.main_window();
    EXPECT_THAT(keys(h.engine().textures), testing::IsSupersetOf({w + "brand.png", w + "x.png"}));
    EXPECT_EQ(h.engine().text_input_areas.at(w).w, 100);
}

TEST(EngineLoading, AFileThatMerelyNamesPngMustBeAPicture) {
    kiv::screen::TempTree tree;
    // Lies in the picture folder and has "png" in its name without being a PNG; loading it ends in
    // a failed pointer check and a thrown kiv::assert::Error.
    tree.add_file("share/png/png-list.bmp", "not a picture at all");
    testing::internal::CaptureStdout();
    EXPECT_THROW(Harness({.tree = tree.path()}), kiv::assert::Error);
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::HasSubstr("[CHECK POINTER] NULL POINTER: "));
}

// SDL's reason is read after the call it explains: a video start that fails says why.
TEST(EngineLoading, AVideoStartThatFailsPrintsSdlsReason) {
    // Set before the harness is built, so its video start asks for a driver that does not exist.
    ASSERT_EQ(setenv("KIV_SCREEN_VIDEO", "no-such-video-driver", 1), 0);
    testing::internal::CaptureStdout();
    EXPECT_THROW(Harness{}, kiv::assert::Error);
    const std::string out = testing::internal::GetCapturedStdout();
    // Cleared straight after, so later harnesses in the same process start video normally.
    unsetenv("KIV_SCREEN_VIDEO");
    const auto at = out.find("sdl_engine.cpp,");
    ASSERT_NE(at, std::string::npos) << out;
    // Cuts out the one located line from sdl_engine.cpp; SDL's message, which names the driver,
    // must follow the check's marker.
    const std::string line = out.substr(at, out.find('\n', at) - at);
    const std::string failed = "):[CHECK BOOLEAN] FALSE: ";
    ASSERT_NE(line.find(failed), std::string::npos) << line;
    const std::string reason = line.substr(line.find(failed) + failed.size());
    EXPECT_THAT(reason, testing::HasSubstr("no-such-video-driver")) << out;
}

// Setting the store's window flag to false releases the window, its renderer, its text input area
// and every texture keyed with its name; setting it back rebuilds the same count of textures.
TEST(EngineWindows, AClosedWindowIsReleasedAndOpensAgainUnderItsName) {
    Harness h;
    std::optional<WindowComponent> second;
    h.set_root([&](kiv::gui::MOD mod) {
        second.emplace(mod, 200, 100, 0, 80, 0, 255);
        return ChildGenerator(*second);
    });
    h.step();
    const std::string name = second->get_id();
    ASSERT_NE(h.sdl_window(name), nullptr);
    EXPECT_EQ(h.pixel(name, 10, 10), (Rgba{0, 80, 0, 255}));
    const std::size_t textures = h.engine().textures.size();

    // at() because the window's entry must already exist after the first frame.
    h.store().windows.at(name) = false;
    h.step();
    EXPECT_EQ(h.sdl_window(name), nullptr);
    EXPECT_FALSE(h.engine().renderers.contains(name));
    EXPECT_FALSE(h.engine().text_input_areas.contains(name));
    for (const auto& key : keys(h.engine().textures)) EXPECT_EQ(key.find(name), std::string::npos);

    h.store().windows.at(name) = true;
    h.step();
    EXPECT_NE(h.sdl_window(name), nullptr);
    EXPECT_EQ(h.engine().textures.size(), textures);
    EXPECT_EQ(h.pixel(name, 10, 10), (Rgba{0, 80, 0, 255}));

    // a name the engine does not hold releases nothing
    h.engine().destroyWindow("no such window");
    EXPECT_EQ(h.engine().textures.size(), textures);
}

TEST(EventPump, TurnsSdlEventsIntoInputsOfTheNamedWindow) {
    Harness h;
    h.step();
    testing::internal::CaptureStdout();
    h.press(10, 20);
    // a press in a window the engine does not hold is logged but sends nothing
    SDL_Event foreign{};
    foreign.type = SDL_EVENT_MOUSE_BUTTON_DOWN;
    foreign.button.windowID = 999999;
    foreign.button.x = 500;
    foreign.button.y = 500;
    h.push(foreign);
    h.key(SDLK_BACKSPACE);
    h.key(SDLK_DELETE);
    h.text("あ");
    h.editing("かな", 1, 2);
    // Pumps without a frame, so the input is still there to read; a step would dispatch it and
    // clear it.
    h.engine().pollEvents();
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(h.handler().hasInput());
    EXPECT_EQ(h.handler().getWindowName(), h.main_window());
    EXPECT_EQ(h.handler().getEventX(), 10);
    EXPECT_EQ(h.handler().getEventY(), 20);
    // One line per event in the order pushed; text input adds its text, and editing adds the text,
    // the start and the length.
    EXPECT_EQ(out,
              "[SDL_Engine EVENT] SDL_EVENT_MOUSE_BUTTON_DOWN\n"
              "[SDL_Engine EVENT] SDL_EVENT_MOUSE_BUTTON_DOWN\n"
              "[SDL_Engine EVENT] SDL_EVENT_KEY_DOWN\n"
              "[SDL_Engine EVENT] SDL_EVENT_KEY_DOWN\n"
              "[SDL_Engine EVENT] SDL_EVENT_TEXT_INPUT => あ\n"
              "[SDL_Engine EVENT] SDL_EVENT_TEXT_EDITING => かな, 1, 2\n");

    // the frame's dispatch clears the input
    h.release(10, 20);
    h.step();
    EXPECT_FALSE(h.handler().hasInput());
    EXPECT_EQ(h.handler().getEventX(), -1);
}

// The wheel event's window is taken from the pointer position the pump records in mouse_x and
// mouse_y.
TEST(EventPump, AWheelStepUsesThePointerPositionOfThePump) {
    Harness h;
    h.step();
    h.wheel(300, 200, 0, -3);
    h.engine().pollEvents();
    EXPECT_TRUE(h.handler().hasInput());
    EXPECT_EQ(h.engine().mouse_x, 300.0F);
    EXPECT_EQ(h.engine().mouse_y, 200.0F);
    EXPECT_EQ(h.handler().getWindowName(), h.main_window());
}

namespace {

// A capture of the main window, stored in the engine under `id`.
kiv::gui::sdl::SDL_Capture& addCapture(Harness& h, const std::string& id,
                                       kiv::gui::View<std::nullptr_t>& view) {
    // Gives the view a size of 50 x 40 and captures that region of the main window. The returned
    // reference points into the engine's map, so it stays valid only while the entry with this id
    // is kept; a second call with the same id replaces the first.
    view.w = 50;
    view.h = 40;
    auto capture = std::make_unique<kiv::gui::sdl::SDL_Capture>(
        h.engine().findRenderer(h.main_window()), h.main_window(), view.x, view.y, view.w, view.h,
        SDL_PIXELFORMAT_ABGR8888, 10, 20, 30);
    auto& stored = *capture;
    h.engine().captures.insert_or_assign(id, std::move(capture));
    return stored;
}

// Counts the frames in which the tree was rebuilt.
class CountingComponent : public Component {
  public:
    // configure() runs once for each rebuild; the count lives behind a shared_ptr, so the copy
    // placed in the tree raises the same number the test reads.
    CountingComponent(kiv::gui::MOD mod, std::shared_ptr<int> count)
        : Component(mod, false), count(std::move(count)) {}
    void configure() override { ++*count; }

  private:
    std::shared_ptr<int> count;
};

// Peeking with no array counts the queued events and leaves them in the queue.
int pendingEvents() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_EVENT_FIRST, SDL_EVENT_LAST);
}

}  // namespace

TEST(EngineCaptures, ABackloggedCaptureHoldsTheRebuildAndTheInputUntilItIsWritten) {
    Harness h;
    auto rebuilds = std::make_shared<int>(0);
    h.set_root([&](kiv::gui::MOD mod) { return ChildGenerator(CountingComponent(mod, rebuilds)); });
    h.step();
    kiv::gui::View<std::nullptr_t> view;
    auto& capture = addCapture(h, "capture-1", view);
    EXPECT_TRUE(h.engine().capturesIdle());
    int painted = 0;
    for (int i = 0; i < 102; ++i)
        capture.queueInCapture([&](SDL_Surface*, SDL_Rect) { ++painted; });
    // Of the 102 queued paints, 101 are expected to be held as the backlog.
    EXPECT_EQ(capture.queued(), 101U);
    EXPECT_FALSE(h.engine().capturesIdle());

    const auto before = h.store().revision_text();
    const int rebuilt = *rebuilds;
    h.key(SDLK_A);
    const int queued = pendingEvents();
    ASSERT_GT(queued, 0);
    // not idle: the passes run on the old tree, nothing is rebuilt, the key stays queued
    h.step();
    EXPECT_NE(h.store().revision_text(), before);
    EXPECT_EQ(*rebuilds, rebuilt);
    EXPECT_EQ(pendingEvents(), queued);

    // a write paints the backlog but leaves the capture busy until one finds nothing
    capture.write();
    EXPECT_EQ(painted, 101);
    EXPECT_FALSE(h.engine().capturesIdle());
    capture.write();
    EXPECT_TRUE(h.engine().capturesIdle());
    testing::internal::CaptureStdout();
    // Once idle, the same step pumps the held key, which is logged, and rebuilds exactly once.
    h.step();
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::HasSubstr("[SDL_Engine EVENT] SDL_EVENT_KEY_DOWN"));
    EXPECT_EQ(pendingEvents(), 0);
    EXPECT_EQ(*rebuilds, rebuilt + 1);
}

TEST(EngineCaptures, AreReleasedByQueuedIdAndWithTheirWindow) {
    Harness h;
    h.step();
    kiv::gui::View<std::nullptr_t> first;
    kiv::gui::View<std::nullptr_t> second;
    addCapture(h, "capture-1", first);
    addCapture(h, "capture-2", second);

    // Ids queued in the store are released at the next frame, and the queue is emptied.
    h.store().captures_to_destroy.push("capture-1");
    h.step();
    EXPECT_TRUE(h.store().captures_to_destroy.empty());
    // (the application's own captures stay too)
    const auto left = keys(h.engine().captures);
    EXPECT_EQ(std::count(left.begin(), left.end(), "capture-1"), 0);
    EXPECT_EQ(std::count(left.begin(), left.end(), "capture-2"), 1);

    // Both captures were made on the main window, so releasing that window leaves the engine with
    // none.
    h.engine().destroyWindow(h.main_window());
    EXPECT_TRUE(h.engine().captures.empty());
}

TEST(EngineCaptures, ACaptureLongerThanTheRendererTakesShowsWhatFitsAndSaysSoOnce) {
    Harness h;
    // 20,000 - 3,616 = 16,384, the largest side the capture takes; the content is 3,616 rows
    // taller than that.
    const unsigned tall = kiv::config::capture::max_side + 3616;  // 20,000
    std::shared_ptr<BoxComponent> frame, content;
    std::shared_ptr<CaptureComponent> capture;
    h.set_root([&](kiv::gui::MOD mod) {
        frame = std::make_shared<BoxComponent>(mod, 100, tall, 0, 0, 0, 0, kiv::gui::box::TOP_LEFT);
        capture = std::make_shared<CaptureComponent>(mod);
        content =
            std::make_shared<BoxComponent>(mod, 100, tall, 200, 0, 0, 255, kiv::gui::box::TOP_LEFT);
        return ChildGenerator(kiv::screen::Scene(mod, [&](kiv::screen::Scene& s) {
            s.append_child(frame.get());
            frame->append_child(capture.get());
            capture->append_child(content.get());
        }));
    });
    testing::internal::CaptureStderr();
    // Ten frames, so a warning repeated each frame would show up in the captured standard error.
    h.step(10);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(h.engine().captures.size(), 1u);
    const auto& made = *h.engine().captures.begin()->second;
    EXPECT_EQ(made.picture_width(), 100);
    // The picture keeps the full width of 100 and is cut down to max_side rows.
    EXPECT_EQ(made.picture_height(), int(kiv::config::capture::max_side));
    EXPECT_EQ(h.pixel(50, 700), (Rgba{200, 0, 0, 255}));
    const std::string line = "[SDL CAPTURE] a capture of 100 x 20000 is cut to what fits";
    EXPECT_NE(said.find(line), std::string::npos) << said;
    // find and rfind land on the same place only if the line appears exactly once across the ten
    // frames.
    EXPECT_EQ(said.find(line), said.rfind(line)) << "one line, not one per frame: " << said;
}
