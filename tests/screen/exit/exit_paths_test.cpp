// The program ended through exit() while work runs on its threads, as the display's library ends
// it when its connection is lost: each case is a child process of this binary that builds the
// real program, holds one piece of work at a moment the case chooses, and calls exit(), during
// the program's life or in the middle of its end (this binary's SDL_DestroyWindow calls exit()
// once the window it was asked to destroy has gone, when a case arms it). The test
// reads the child's status and output: a clean end is status 0, the lines the case expects, and
// no sanitizer report, "pure virtual method called" or "terminate called" line. The sanitizer
// stage runs it with the project's own sanitizer settings (scripts/sanitizer-env.sh).
#include <SDL3/SDL.h>
#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "format/quorvel/journal.hpp"
#include "format/quorvel/journal_description.hpp"
#include "format/record_reader.hpp"
#include "harness.hpp"
#include "project/program.hpp"
#include "self_child.hpp"
#include "store/store.hpp"
#include "utils/never_destroyed.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/off_loop.hpp"
#include "web/request/request_task.hpp"
#include "web/request/send.hpp"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// How long a reader paused in its hand-off stays there when the program's end does not return
// before it lets go (the end waits for it): an end that left it behind has returned by then.
constexpr auto held_on = 2s;

class Gate {
  public:
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [&] { return open_; });
    }
    bool wait_for(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return opened_.wait_for(lock, limit, [&] { return open_; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// What a child's threads and its exit handler share; never destroyed, since exit runs while a
// thread the program left behind may still use it.
struct Held {
    // the holder has read the request, which stays unanswered
    Gate request_held;
    // the reader waits before its parse
    Gate reading;
    // the reader may parse: the pending exchange was ended (the network's end has begun), or the
    // last exit handler runs
    Gate parse;
    // the reader's parse has returned
    Gate read;
    // the reader's hand-off may wake the loop
    Gate wake;
    // the page builder may end its page
    Gate build;
    std::atomic<bool> reader_held{false};
    std::atomic<bool> hand_off_returned{false};
    std::atomic<bool> page_built{false};
    // the next window the program destroys ends the process through exit() once it has gone
    std::atomic<bool> exit_at_window_close{false};
};
Held& held() {
    static kiv::NeverDestroyed<Held> instance;
    return instance.get();
}

// Set on the reader's thread when its work returns: its next write is the one that wakes the
// loop in its hand-off (the framework's queueInLoop).
thread_local bool pause_next_write = false;

}  // namespace

// Every write of this binary: the reader's wake is held on `wake`, the rest go straight through.
extern "C" ssize_t write(int descriptor, const void* data, std::size_t size) {
    if (!pause_next_write) return ::syscall(SYS_write, descriptor, data, size);
    pause_next_write = false;
    held().wake.wait_for(held_on);
    const ssize_t written = ::syscall(SYS_write, descriptor, data, size);
    held().hand_off_returned = true;
    return written;
}

// Every window the program destroys: the real one, then, when a case armed it, exit() as the
// display's library calls it when its connection is lost while the windows close.
extern "C" void SDL_DestroyWindow(SDL_Window* window) {
    using Destroy = void (*)(SDL_Window*);
    static const auto destroy = reinterpret_cast<Destroy>(::dlsym(RTLD_NEXT, "SDL_DestroyWindow"));
    destroy(window);
    if (held().exit_at_window_close.exchange(false)) std::exit(0);
}

namespace {

// Registered before the program is built, so it runs after everything exit runs for the
// program (its hook, the statics made after this): a reader the end left behind is let go now
// and parses with what exit destroyed. Its end is waited for, bounded, so that it shows before
// the process is gone.
void at_last_exit() {
    std::cout << "[exit-child] hand-off returned before the end: " << held().hand_off_returned
              << std::endl;
    std::cout << "[exit-child] page built before the end: " << held().page_built << std::endl;
    held().parse.open();
    held().wake.open();
    held().build.open();
    if (held().reader_held) held().read.wait_for(10s);
}

// A service that reads one request and never answers it.
class Holder {
  public:
    Holder() {
        listening_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listening_ < 0 || ::bind(listening_, reinterpret_cast<sockaddr*>(&address), length) ||
            ::listen(listening_, 4) ||
            ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length))
            throw std::runtime_error("[exit-child] no holding socket");
        port_ = ntohs(address.sin_port);
        std::thread([descriptor = listening_] {
            const int connection = ::accept(descriptor, nullptr, nullptr);
            std::string head;
            char piece[512];
            while (connection >= 0 && head.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::read(connection, piece, sizeof piece);
                if (got <= 0) break;
                head.append(piece, static_cast<std::size_t>(got));
            }
            // the connection stays open and unanswered to the end of the process
            held().request_held.open();
        }).detach();
    }
    std::uint16_t port() const { return port_; }

  private:
    int listening_ = -1;
    std::uint16_t port_ = 0;
};

// A request to the holder, posted on the network loop: it waits until the program's end ends
// it, and then lets the reader parse.
void post_held_request(const kiv::gui::MOD& mod, const Holder& holder) {
    auto client = mod.io_loop->make_http_client("http://127.0.0.1", holder.port());
    auto request = mod.io_loop->make_json_request();
    mod.io_loop->post_unchecked(
        kiv::web::request_task(mod, std::nullopt, [client, request]() -> drogon::Task<void> {
            try {
                co_await kiv::web::request::send(client, request, drogon::Get, "/held");
                std::cout << "[exit-child] answered" << std::endl;
            } catch (const std::exception& error) {
                std::cout << "[exit-child] exchange ended: " << error.what() << std::endl;
            }
            held().parse.open();
        }));
    held().request_held.wait();
}

std::string descriptions(int count) {
    std::string body = "[";
    for (int at = 0; at < count; ++at) {
        if (at > 0) body += ",";
        body += R"({"id":)" + std::to_string(at + 1) +
                R"(,"prev_id":0,"year":2026,"rank":1,"name":"n","classify":"c","color":"#00aa00"})";
    }
    return body + "]";
}

// A reader posted on the network loop: it holds before its parse until `parse` opens, and its
// hand-off's wake until `wake` opens or `held_on` has passed.
void post_held_reader(const kiv::gui::MOD& mod) {
    mod.io_loop->post_unchecked(
        kiv::web::request_task(mod, std::nullopt, []() -> drogon::Task<void> {
            auto reading = kiv::web::off_loop<std::size_t>(std::function<std::size_t()>([] {
                held().reader_held = true;
                held().reading.open();
                held().parse.wait();
                const std::size_t count =
                    kiv::format::read_records<kiv::format::JournalDescription>(descriptions(40))
                        .size();
                held().read.open();
                pause_next_write = true;
                return count;
            }));
            const std::size_t count = co_await reading;
            std::cout << "[exit-child] read " << count << std::endl;
        }));
    held().reading.wait();
}

// A page builder of the store's, as a table's worker holds one while it builds: it ends its page
// once `build` opens, or after `held_on` when the program's end does not return before it (the
// end waits for it).
void hold_page_builder(Store& store) {
    std::thread([pass = store.page_builders.enter()]() mutable {
        held().build.wait_for(held_on);
        held().page_built = true;
        pass.release();
    }).detach();
}

// A program whose start fails after its exit hook was armed: its root cannot be made. Its place
// is then taken by what comes next, as a stack frame or a heap block is, and the process exits.
void failed_start() {
    std::filesystem::current_path(kiv::screen::Harness::staged_tree() / "bin");
    kiv::ProgramOptions options;
    options.video_driver = "offscreen";
    options.render_driver = "software";
    options.network = true;
    options.root = [](kiv::gui::MOD) -> ChildGenerator { throw std::runtime_error("no root"); };
    alignas(kiv::Program) std::array<std::byte, sizeof(kiv::Program)> place;
    try {
        std::construct_at(reinterpret_cast<kiv::Program*>(place.data()), std::move(options));
        std::cout << "[exit-child] started" << std::endl;
    } catch (const std::exception& error) {
        std::cout << "[exit-child] start failed: " << error.what() << std::endl;
    }
    place.fill(std::byte{0xa5});
    std::exit(0);
}

int exit_child(const std::string& name) {
    // a child that hangs ends here, and the test sees the signal; a child of a loaded machine
    // takes seconds
    ::alarm(300);
    std::atexit(at_last_exit);
    if (name == "failed-start") failed_start();
    // the network as the program starts it (its batch-log channel finds no service and retries)
    kiv::screen::Harness h{kiv::screen::HarnessOptions{{}, true}};
    const kiv::gui::MOD mod = h.mod();
    h.step(1);
    if (name == "exchange") {
        const Holder holder;
        post_held_request(mod, holder);
        std::exit(0);
    }
    if (name == "reader") {
        const Holder holder;
        post_held_request(mod, holder);
        post_held_reader(mod);
        std::exit(0);
    }
    if (name == "teardown") {
        const Holder holder;
        post_held_request(mod, holder);
        post_held_reader(mod);
        hold_page_builder(h.store());
        held().exit_at_window_close = true;
        h.program().teardown();
        std::cerr << "[exit-child] the end closed no window" << std::endl;
        return 3;
    }
    if (name == "records") {
        // names longer than a text keeps in place, as the program holds them in its lists
        std::vector<kiv::format::Journal> records(1000);
        std::size_t unaligned = 0;
        for (std::size_t at = 0; at < records.size(); ++at) {
            records[at].credit_account_name =
                kiv::CompactText("取引先の名前が長い勘定科目 " + std::to_string(at));
            const auto place = reinterpret_cast<std::uintptr_t>(&records[at].credit_account_name);
            if (place % alignof(void*) != 0) ++unaligned;
        }
        // the case holds only if some of them sit where their block's address could be missed
        std::cout << "[exit-child] texts off pointer alignment: "
                  << (unaligned > 0 ? "some" : "none") << std::endl;
        std::exit(0);
    }
    std::cerr << "[exit-child] no case " << name << std::endl;
    return 2;
}

kiv::test::ChildRun run_child(const std::string& name) {
    return kiv::test::run_self("exit_child_" + name, {"--exit-child", name});
}

}  // namespace

// exchange: a request held unanswered by its service; reader: that request and a reader held
// before its parse, whose parse the request's end lets go (so it parses while exit runs), and
// whose hand-off to the loop then pauses in its wake; teardown: that request and reader and a page
// builder, with exit() called in the program's end once its window has gone (the end has not yet
// reached the threads: exit must still end them); failed start: a program whose root cannot be
// made, its place overwritten before exit() (exit must not reach for it); records: a thousand
// records whose names sit in blocks of their own, held to the end (the leak checker must find
// them).
TEST(ExitPaths, ExitWhileWorkRunsWaitsForItAndEndsClean) {
    struct Case {
        std::string name;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"exchange", {"[exit-child] exchange ended: [IOLoop] request ended at shutdown\n"}},
        {"reader",
         {"[exit-child] exchange ended: [IOLoop] request ended at shutdown\n",
          "[exit-child] read 40\n", "[exit-child] hand-off returned before the end: 1\n"}},
        {"teardown",
         {"[exit-child] exchange ended: [IOLoop] request ended at shutdown\n",
          "[exit-child] read 40\n", "[exit-child] hand-off returned before the end: 1\n",
          "[exit-child] page built before the end: 1\n"}},
        {"failed-start", {"[exit-child] start failed: no root\n"}},
        {"records", {"[exit-child] texts off pointer alignment: some\n"}},
    };
    const std::vector<std::string> reports = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                              "runtime error:",          "WARNING: ThreadSanitizer",
                                              "pure virtual method",     "terminate called"};
    // each case holds its moment with gates, not by timing: a few runs suffice
    constexpr int runs = 3;
    for (const Case& c : cases) {
        for (int run = 0; run < runs; ++run) {
            const kiv::test::ChildRun child = run_child(c.name);
            const std::string told = c.name + " run " + std::to_string(run) + "\n" + child.out +
                                     "\n--- stderr ---\n" + child.err;
            ASSERT_TRUE(WIFEXITED(child.status))
                << "ended by signal " << WTERMSIG(child.status) << ": " << told;
            EXPECT_EQ(WEXITSTATUS(child.status), 0) << told;
            for (const std::string& line : c.lines)
                EXPECT_NE(child.out.find(line), std::string::npos) << line << told;
            for (const std::string& report : reports)
                EXPECT_EQ(child.err.find(report), std::string::npos) << report << told;
        }
    }
}

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--exit-child") return exit_child(argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
