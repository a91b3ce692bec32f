// The program body under the real frame loop: the root chain and main window, refresh,
// the running flag, teardown and the window manager's close.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "gui/components/app/app_component.hpp"
#include "gui/components/root/window_layer_component.hpp"
#include "harness.hpp"
#include "test_components.hpp"

using kiv::screen::GroupComponent;
using kiv::screen::Harness;
using kiv::screen::Rgba;

namespace {

std::shared_ptr<kiv::gui::DOM> onlyChild(const std::shared_ptr<kiv::gui::DOM>& node) {
    EXPECT_EQ(node->getChildCount(), 1U);
    return node->getChildren().at(0).lock();
}

std::vector<std::string> openWindows(const Store& store) {
    std::vector<std::string> names;
    for (const auto& [name, open] : store.windows) {
        if (open) names.push_back(name);
    }
    return names;
}

}  // namespace

TEST(MainWindow, ShowsTheThemeBackgroundWithTheFrameRateInItsTitle) {
    Harness h;
    h.step(3);
    h.screenshot("main_window.png");

    ASSERT_EQ(h.windows(), std::vector<std::string>{h.main_window()});
    int w = 0;
    int height = 0;
    SDL_GetWindowSize(h.sdl_window(h.main_window()), &w, &height);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(height, 768);
    // The shell's header above, its brand strip below, the theme background between.
    EXPECT_EQ(h.pixel(512, 384), (Rgba{40, 40, 40, 255}));
    EXPECT_EQ(h.pixel(512, 0), (Rgba{80, 80, 80, 255}));
    EXPECT_EQ(h.pixel(1023, 767), (Rgba{192, 192, 192, 255}));
    // The frame rate of the frames run shows in the title: at most the paced rate. A frame over a
    // second (a stalled machine) shows 0, so a positive rate is awaited while frames run.
    const std::regex titled(R"(CLASSIC THEME WINDOW fps\((\d+)\))");
    std::string title;
    int fps = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do {
        h.step();
        title = SDL_GetWindowTitle(h.sdl_window(h.main_window()));
        std::smatch match;
        ASSERT_TRUE(std::regex_match(title, match, titled)) << title;
        fps = std::stoi(match[1]);
    } while (fps == 0 && std::chrono::steady_clock::now() < deadline);
    EXPECT_GT(fps, 0) << title;
    EXPECT_LE(fps, 100) << title;
}

TEST(RootChain, HangsTheApplicationUnderTheMainWindowOnPageOne) {
    Harness h;
    h.step();
    const auto root = h.program().getRoot().lock();
    ASSERT_TRUE(root);
    EXPECT_EQ(h.store().index.lock(), root);
    const auto layer = onlyChild(root);
    const auto window = onlyChild(layer);
    const auto bg_layer = onlyChild(window);
    const auto app = onlyChild(bg_layer);
    for (const auto& node : {layer, window, bg_layer, app}) {
        EXPECT_EQ(node->getIndex().lock(), root);
    }
    EXPECT_EQ(window->getInheritedProps().window, h.main_window());
    EXPECT_EQ(bg_layer->getInheritedProps().layer, 9U);
    EXPECT_EQ(bg_layer->getInheritedProps().w, 1024U);
    EXPECT_EQ(bg_layer->getInheritedProps().h, 768U);
    EXPECT_EQ(h.store().page, kiv::gui::page::ACCOUNT_ITEM);
    // the seven pages, each with its page atom first (a table page's operation window follows
    // it), of which only the current one has content
    ASSERT_EQ(app->getChildCount(), 7U);
    const auto contents = [&] {
        std::vector<std::size_t> counts;
        // the page atom first (the account-item page hangs its operation window beside it)
        for (const auto& page : app->getChildren())
            counts.push_back(page.lock()->getChildren().at(0).lock()->getChildCount());
        return counts;
    };
    EXPECT_EQ(contents(), (std::vector<std::size_t>{1, 0, 0, 0, 0, 0, 0}));
    h.store().page = kiv::gui::page::SYSTEM_MESSAGE;
    h.step();
    EXPECT_EQ(contents(), (std::vector<std::size_t>{0, 0, 0, 1, 0, 0, 0}));
    h.store().page = kiv::gui::page::NONE;
    h.step();
    EXPECT_EQ(contents(), (std::vector<std::size_t>{0, 0, 0, 0, 0, 0, 0}));
}

TEST(Refresh, ClosesTheOpenWindowsAndRebuildsOnPageOne) {
    Harness h;
    // the application and a second window, as a dialog would add one
    h.set_root([](kiv::gui::MOD mod) {
        return ChildGenerator(GroupComponent(
            mod, {AppComponent(mod),
                  WindowLayerComponent(mod, 300, 200, 90, 0, 0, 255, GroupComponent(mod, {}))}));
    });
    h.step();
    const std::vector<std::string> before = openWindows(h.store());
    ASSERT_EQ(before.size(), 2U);
    ASSERT_EQ(h.windows().size(), 2U);
    h.store().page = kiv::gui::page::GENERAL_LEDGER;
    h.store().set_version("journals", "some revision");
    h.store().refresh = true;

    testing::internal::CaptureStdout();
    h.step();
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_THAT(out, testing::HasSubstr("main store.refresh\ndestoryed\n"));
    EXPECT_FALSE(h.store().refresh);
    EXPECT_EQ(h.store().version("journals"), "");
    EXPECT_EQ(h.store().page, kiv::gui::page::ACCOUNT_ITEM);
    for (const auto& name : before) {
        EXPECT_FALSE(h.store().windows.at(name)) << name;
        EXPECT_EQ(h.sdl_window(name), nullptr) << name;
    }
    // the rebuilt tree opened two new windows under new names
    const std::vector<std::string> after = openWindows(h.store());
    ASSERT_EQ(after.size(), 2U);
    EXPECT_EQ(h.windows(), after);
    EXPECT_EQ(h.store().index.lock(), h.program().getRoot().lock());
    EXPECT_EQ(h.pixel(512, 384), (Rgba{40, 40, 40, 255}));
}

TEST(WindowManagerClose, DoesNotEndTheProgram) {
    Harness h;
    h.step();
    SDL_Event close{};
    close.type = SDL_EVENT_WINDOW_CLOSE_REQUESTED;
    close.window.windowID = SDL_GetWindowID(h.sdl_window(h.main_window()));
    h.push(close);
    SDL_Event quit{};
    quit.type = SDL_EVENT_QUIT;
    h.push(quit);
    h.step(3);
    EXPECT_TRUE(h.program().running());
    EXPECT_EQ(h.windows(), std::vector<std::string>{h.main_window()});
}

TEST(RunningFlag, ClearedDuringAFrameEndsTheLoopAfterThatFrameWithTearDownInReverse) {
    Harness h;
    int presented = 0;
    h.program().before_present = [&](SDL_Engine&) {
        // like the shutdown action: cleared during the third frame, which still completes
        if (++presented == 3) h.store().running = false;
    };
    EXPECT_EQ(h.program().run(), 0);
    EXPECT_EQ(presented, 3);
    EXPECT_EQ(h.program().getTeardownOrder(),
              (std::vector<std::string>{"windows", "page_builders", "root", "component", "io_loop",
                                        "store", "capturer", "drawer", "render", "handler"}));
    EXPECT_FALSE(h.program().running());
}
