// The shutdown button ends the real executable with exit code 0 while its journal export waits
// for the lock of an exports folder that another process holds: the end asks the waiting export
// to give up (it does not run out its own wait), and journal.csv stays as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "client_process.hpp"
#include "copied_tree.hpp"
#include "held_folder.hpp"
#include "standin_process.hpp"
#include "temp_folder.hpp"
// Xlib's macros: after every other header.
#include "private_x_server.hpp"

using kiv::test::button_drawn;
using kiv::test::ClientProcess;
using kiv::test::CopiedTree;
using kiv::test::DisplayCloser;
using kiv::test::PrivateXServer;
using kiv::test::shown_windows;

namespace {

// The journal's icon in the main header: a click shows the journal page, a second one opens its
// operation window. The page is drawn once its first row's "更新" shows.
constexpr int journal_icon_x = 25, journal_icon_y = 25;
constexpr int journal_update_x = 967, journal_first_row_y = 91;
constexpr unsigned long row_button_ground = 0xc8c8c8;
// "CSV作成" in the operation window's header.
constexpr int csv_x = 140, csv_y = 20;

// Whether the operation window's header shows an icon at (x, y): its grey ground and the icon's
// light ink around the point.
bool header_icon_drawn(Display* display, Window window, int x, int y) {
    constexpr int half = 12;
    const kiv::test::ShownArea area =
        kiv::test::shown_area(display, window, x - half, y - half, 2 * half, 2 * half);
    if (!area) return false;
    constexpr unsigned long ground = 0x505050;
    bool ground_seen = false, ink_seen = false;
    for (int py = 0; py < 2 * half; ++py)
        for (int px = 0; px < 2 * half; ++px) {
            const unsigned long pixel = kiv::test::rgb_at(area, px, py);
            ground_seen = ground_seen || pixel == ground;
            ink_seen = ink_seen || ((pixel >> 16) > 0xc0 && ((pixel >> 8) & 0xff) > 0xc0 &&
                                    (pixel & 0xff) > 0xc0);
        }
    return ground_seen && ink_seen;
}

}  // namespace

TEST(ClientProcess, ShutdownEndsTheClientWhileItsExportWaitsForAHeldFolder) {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    // a tree of the test's own: the build's share/csv is every run's
    const CopiedTree tree;
    tree.add_font();
    std::filesystem::create_directories(tree.exports());
    const std::filesystem::path journal = tree.exports() / "journal.csv";
    const std::string old_export = "仕訳日,借方,,貸方,,摘要欄,,,有効,全年度表示\r\nold,export\r\n";
    tree.add_file(journal, old_export);
    const kiv::test::HeldFolder held(tree.exports());

    PrivateXServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb reported no display";
    std::unique_ptr<Display, DisplayCloser> opened(XOpenDisplay(server.display().c_str()));
    ASSERT_TRUE(opened) << "no X server on " << server.display();
    Display* const display = opened.get();
    const Window root = DefaultRootWindow(display);
    ClientProcess client(kiv::test::on_display(server), tree.client().string());
    kiv::test::await_first_frames(client);
    ASSERT_TRUE(kiv::test::await_shutdown_icon(display, client)) << "no header drawn\n"
                                                                 << client.out() << client.err();

    const auto limit = std::chrono::seconds(180);
    kiv::test::click_at(display, journal_icon_x, journal_icon_y);
    ASSERT_TRUE(client.read_until(
        [&] {
            return button_drawn(display, root, journal_update_x, journal_first_row_y,
                                row_button_ground);
        },
        limit))
        << "no journal page drawn\n"
        << client.err();
    const std::set<Window> main_only = shown_windows(display);
    kiv::test::click_at(display, journal_icon_x, journal_icon_y);
    std::optional<Window> operation;
    ASSERT_TRUE(client.read_until(
        [&] {
            for (Window window : shown_windows(display))
                if (!main_only.contains(window) && header_icon_drawn(display, window, csv_x, csv_y))
                    operation = window;
            return operation.has_value();
        },
        limit))
        << "no operation window drawn\n"
        << client.err();

    // "CSV作成", then "実行" once the confirmation shows it. An export refused (another request
    // still running, or within a second of the window's making) is tried again, a few rounds at
    // most. A posted one has the folder open while it tries for the lock.
    const std::set<Window> before = shown_windows(display);
    const std::string client_id = std::to_string(client.pid());
    bool waiting = false;
    for (int round = 0; round < 3 && !waiting; ++round) {
        kiv::test::click_in_window(display, *operation, csv_x, csv_y);
        ASSERT_EQ(kiv::test::confirm(display, client, before, limit), "") << client.err();
        waiting = client.read_until([&] { return kiv::test::has_open(client_id, tree.exports()); },
                                    std::chrono::seconds(30));
    }
    ASSERT_TRUE(waiting) << "the export never reached its folder\n" << client.err();

    const auto pressed = std::chrono::steady_clock::now();
    const std::optional<int> code = kiv::test::press_shutdown(display, client);
    const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed);
    ASSERT_TRUE(code.has_value()) << "still running\n" << client.out() << client.err();
    EXPECT_EQ(*code, 0) << client.err();
    RecordProperty("shutdown_seconds", std::to_string(took.count()));
    // asked to give up by the end, not after its own 5 s
    EXPECT_NE(
        client.err().find("[CSV] cannot write ../share/csv/journal.csv: the program is ending"),
        std::string::npos)
        << client.err();
    EXPECT_EQ(kiv::test::read_file(journal), old_export);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(tree.exports()))
        ++entries;
    EXPECT_EQ(entries, 1u) << "nothing is left beside journal.csv";
}
