// A window whose renderer cannot be made is not left open: another window closes with a system
// message and the program goes on; the main window ends the program. And a font key that a text
// asks for and the engine lacks is named in the check line.
#include <SDL3/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "harness.hpp"
#include "project/program.hpp"
#include "store/store.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Scene;

namespace {

// The main header's account-item icon: on its own page it opens the operation window.
constexpr int ACCOUNT_ITEM_X = 275, HEADER_Y = 25;

// The render driver the windows made while it lives are asked for; the harness's own after.
class RenderDriver {
  public:
    explicit RenderDriver(const char* name) { SDL_SetHint(SDL_HINT_RENDER_DRIVER, name); }
    RenderDriver(const RenderDriver&) = delete;
    RenderDriver& operator=(const RenderDriver&) = delete;
    ~RenderDriver() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software"); }
};

// The keys of the engine's per-window maps (each begins with its window's name) that do not
// belong to `kept`; every key when `kept` is empty.
std::vector<std::string> left_behind(const Harness& h, const std::string& kept = "") {
    std::vector<std::string> found;
    const auto look = [&](const auto& map) {
        for (const auto& [key, value] : map)
            if (kept.empty() || key.rfind(kept, 0) != 0) found.push_back(key);
    };
    const SDL_Engine& engine = h.engine();
    look(engine.windows);
    look(engine.renderers);
    look(engine.canvases);
    look(engine.textures);
    look(engine.text_input_areas);
    return found;
}

}  // namespace

TEST(WindowNotMade, AnotherWindowClosesWithAMessageAndTheProgramGoesOn) {
    Harness h;
    h.step(3);
    const std::string main = h.main_window();
    ASSERT_EQ(h.store().page, kiv::gui::page::ACCOUNT_ITEM);
    {
        const RenderDriver bogus("bogus");
        h.click(ACCOUNT_ITEM_X, HEADER_Y);
        ASSERT_TRUE(kiv::screen::step_until(
            h, [&] { return h.store().message_count() > 0; }, 20));
        // released in the frame that failed, not only once the closed flag is drawn
        EXPECT_TRUE(left_behind(h, main).empty()) << testing::PrintToString(left_behind(h, main));
        // not asked for again in the frames after, though the renderer still cannot be made
        h.step(5);
    }
    const auto messages = h.store().messages_snapshot();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_THAT(messages[0].text, testing::StartsWith("Window Not Opened: "));
    EXPECT_THAT(messages[0].text, testing::HasSubstr("bogus"));  // SDL's reason
    EXPECT_TRUE(h.store().alert);
    EXPECT_TRUE(left_behind(h, main).empty()) << testing::PrintToString(left_behind(h, main));
    for (const auto& [name, open] : h.store().windows) EXPECT_EQ(open, name == main) << name;

    // the program goes on: the main window is drawn, and the window opens when asked anew
    EXPECT_TRUE(h.program().running());
    h.click(ACCOUNT_ITEM_X, HEADER_Y);
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return !kiv::screen::window_sized(h, 512, 384).empty(); }, 20));
    EXPECT_EQ(h.store().message_count(), 1U);

    h.store().page = kiv::gui::page::SYSTEM_MESSAGE;
    h.step(3);
    h.screenshot("window_not_made_message.png");
}

TEST(WindowNotMade, TheMainWindowEndsTheProgramAndLeavesNothingBehind) {
    Harness h;
    h.step();
    const RenderDriver bogus("bogus");
    // the old main window goes with its root; the new root's window is the only one asked for
    h.set_root([](kiv::gui::MOD mod) { return ChildGenerator(Scene(mod, [](Scene&) {})); });
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    try {
        h.step();
        ADD_FAILURE() << "the frame went on without its main window";
    } catch (const kiv::CannotDraw& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("[Program] main window not made: "));
        EXPECT_THAT(error.what(), testing::HasSubstr("bogus"));
    }
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(left_behind(h).empty()) << testing::PrintToString(left_behind(h));
    EXPECT_EQ(h.store().message_count(), 0U);
}

TEST(FontKeys, AKeyTheEngineLacksIsNamedInItsCheckLine) {
    Harness h;
    std::shared_ptr<CaptureComponent> capture;
    std::shared_ptr<BoxTextComponent> live;
    std::shared_ptr<BoxTextComponent> captured;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            capture = std::make_shared<CaptureComponent>(mod);
            live = std::make_shared<BoxTextComponent>(mod, 200, 30, 255, 255, 255, 255,
                                                      kiv::gui::box::TOP_LEFT, false, "live", 22, 0,
                                                      0, 0);
            captured = std::make_shared<BoxTextComponent>(mod, 200, 30, 255, 255, 255, 255,
                                                          kiv::gui::box::BOTTOM_LEFT, false,
                                                          "captured", 22, 0, 0, 0);
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                s.append_child(live.get());
                s.append_child(capture.get());
                capture->append_child(captured.get());
            }));
        },
        400, 100);
    const std::string key = std::string(KIV_DEFAULT_FONT) + "22";
    ASSERT_EQ(h.engine().fonts.erase(key), 1U);
    testing::internal::CaptureStdout();
    h.step(3);
    const std::string out = testing::internal::GetCapturedStdout();
    for (const char* drawer : {"sdl_drawer_text,", "sdl_capturer_text,"}) {
        const auto at = out.find(drawer);
        ASSERT_NE(at, std::string::npos) << drawer << "\n" << out;
        const std::string line = out.substr(at, out.find('\n', at) - at);
        EXPECT_THAT(line, testing::EndsWith("[CONTAINS] KEY NOT FOUND font " + key));
    }
}
