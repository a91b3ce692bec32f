// The network thread, the busy flag, and what the web layer leaves on the process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <utility>

#include "self_child.hpp"
#include "stderr_capture.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/request/request_task.hpp"
#include "web/request/send.hpp"
#include "web_environment.hpp"

extern char** environ;

namespace kiv::test {

TEST(NetworkThread, PostRunsWorkThereAndDropsASecondPostWhileBusy) {
    auto& io = *web().io;
    ASSERT_FALSE(io.io_busy());

    std::promise<std::thread::id> first_ran;
    std::atomic<bool> second_ran{false};
    std::promise<void> third_ran;
    io.post([&first_ran] { first_ran.set_value(std::this_thread::get_id()); });
    EXPECT_TRUE(io.io_busy());
    io.post([&second_ran] { second_ran = true; });  // busy: dropped, never queued
    const std::thread::id network = first_ran.get_future().get();
    EXPECT_NE(network, std::this_thread::get_id());
    EXPECT_TRUE(io.io_busy());  // only the work's own end frees it

    io.io_free();
    io.post([&third_ran, &io] {
        io.io_free();
        third_ran.set_value();
    });
    // the queue runs in order: had the second post been queued, it would have run by now
    third_ran.get_future().get();
    EXPECT_FALSE(second_ran);
    EXPECT_TRUE(wait_until([&io] { return !io.io_busy(); }));
}

// No handler of the network loop's own: SIGINT and SIGTERM keep what the process started with,
// the default or ignored (as a script's `cmd &` starts it).
TEST(NetworkThread, InstallsNoSignalHandlersAndLeavesNoUploadFolders) {
    for (const auto& [number, before] :
         {std::pair{SIGINT, web().sigint_before}, std::pair{SIGTERM, web().sigterm_before}}) {
        EXPECT_TRUE(before == SIG_DFL || before == SIG_IGN) << number;
        EXPECT_EQ(disposition_of(number), before) << number;
    }
    EXPECT_FALSE(std::filesystem::exists("uploads"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() /
                                         ("kiv-network-" + std::to_string(::getpid()))));
}

// exit() called on the network thread runs the program's exit hook there, which stops the web
// layer: a stop on the network thread itself returns at once and ends nothing, where waiting for
// that thread's end would wait for itself. The loop then still runs the work posted to it.
TEST(NetworkThread, StopOnTheNetworkThreadReturnsAtOnceAndEndsNothing) {
    auto& io = *web().io;
    std::promise<std::string> stopped;
    io.post_unchecked([&io, &stopped] {
        try {
            io.stop();
            stopped.set_value("returned");
        } catch (const std::exception& error) {
            stopped.set_value(std::string("threw: ") + error.what());
        }
    });
    std::future<std::string> outcome = stopped.get_future();
    // the limit only keeps a stop that hangs from hanging the test
    ASSERT_EQ(outcome.wait_for(std::chrono::seconds(120)), std::future_status::ready);
    ASSERT_EQ(outcome.get(), "returned");

    std::promise<void> ran;
    io.post_unchecked([&ran] { ran.set_value(); });
    EXPECT_EQ(ran.get_future().wait_for(std::chrono::seconds(120)), std::future_status::ready);
}

// Ending the program while a request waits for its answer: the web layer ends the network thread
// before the store goes, and nothing hangs or crashes on the way out. The request's coroutine,
// resumed by the end, sends once more: the end goes another round and ends that one too, so the
// coroutine reaches its end steps.
int teardown_child() {
    auto ended = std::make_shared<std::atomic<bool>>(false);
    {
        auto store = std::make_unique<Store>();
        auto io = std::make_unique<kiv::web::IOLoop>();
        io->start();
        kiv::gui::MOD mod(nullptr, nullptr, nullptr, store.get(), io.get());
        const std::string path = "/journals/json?year=" + std::to_string(store->year.load());
        io->post(kiv::web::request_task(
            mod, std::nullopt,
            [mod, path]() -> drogon::Task<void> {
                try {
                    co_await kiv::web::request::send(mod.io_loop->client, mod.io_loop->request,
                                                     drogon::Get, path);
                    // reached only if the answer came before the end: writes into the store
                    kiv::web::callback::pplx::AlertCallback{mod}.io_busy("LATE");
                } catch (const std::exception&) {
                }
                co_await kiv::web::request::send(mod.io_loop->client, mod.io_loop->request,
                                                 drogon::Get, "/account_items/json");
            },
            [ended] { ended->store(true); }));
        {
            // the end comes once the service holds the request
            StandinControl control;
            if (!wait_until([&control] { return control.held().open == 1; }))
                std::cout << "[teardown] the request never reached the service" << std::endl;
        }
        io.reset();
        store.reset();
    }
    std::cout << "[teardown] clean" << std::endl;
    std::cout << "[teardown] the second request ended: " << ended->load() << std::endl;
    return 0;
}

namespace {

// Runs this test binary again as a child with `flag`: the framework's loop starts once per
// process, and an ending process is what these tests look at.
kiv::test::ChildRun run_child(const std::string& flag) {
    return kiv::test::run_self(flag.substr(2), {flag});
}

}  // namespace

TEST(NetworkThread, EndingWithARequestInFlightIsClean) {
    web().control->next("/journals/json", [] {
        Json::Value next;
        next["delay"] = true;
        return next;
    }());
    const kiv::test::ChildRun run = run_child("--teardown-child");
    ASSERT_TRUE(WIFEXITED(run.status)) << "child ended by signal " << WTERMSIG(run.status);
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
    EXPECT_NE(run.out.find("[teardown] clean"), std::string::npos) << run.out << run.err;
    EXPECT_NE(run.out.find("[teardown] the second request ended: 1"), std::string::npos)
        << run.out << run.err;
    // still held when the child ended: its request was in flight to the end
    EXPECT_EQ(web().control->release(), 1u) << run.out;
    web().control->reset();
}

// Ending the program while posted work holds the network thread past the destructor's wait: the
// destructor says so and then waits on, so that when it returns the work and the thread have
// ended and the process exits with nothing left running the framework's loop. The work is let go
// once the line is out, so the wait has surely passed; it then stops the web layer itself, as the
// exit hook does when exit() runs on that thread, while the destructor's stop holds the stop's
// lock and waits for this very thread: that stop must return at once. It then goes on until the
// destructor has returned, or for `held_on` when it cannot return before the work's end (it
// joins): a destructor that left the thread running returns while the work still runs, whatever
// the timing.
int held_thread_child() {
    // a child that hangs ends by the signal, which the test sees, well within CTest's limit
    ::alarm(90);
    const std::string line = "[IOLoop] network thread did not end\n";
    constexpr auto held_on = std::chrono::seconds(2);
    // Shared with the network thread: a thread left running would outlive this frame.
    struct Held {
        std::promise<void> holding;
        std::promise<void> gate;
        std::promise<void> returned;
        std::atomic<bool> stop_returned{false};
        std::atomic<bool> work_ended{false};
        std::atomic<bool> thread_ended{false};
    };
    // Destroyed as the network thread ends, after the loop it runs has returned.
    struct ThreadEnd {
        std::shared_ptr<Held> held;
        ~ThreadEnd() { held->thread_ended = true; }
    };
    auto held = std::make_shared<Held>();
    std::shared_future<void> gate = held->gate.get_future().share();
    std::shared_future<void> returned = held->returned.get_future().share();
    bool stop_returned = false;
    bool work_ended = false;
    bool thread_ended = false;
    bool line_written = false;
    {
        StderrCapture capture;
        auto io = std::make_unique<kiv::web::IOLoop>();
        io->start();
        io->post_unchecked([held, gate, returned, held_on, loop = io.get()] {
            thread_local ThreadEnd end{held};
            held->holding.set_value();
            gate.wait();
            loop->stop();
            held->stop_returned = true;
            returned.wait_for(held_on);
            held->work_ended = true;
        });
        held->holding.get_future().wait();
        std::thread opener([&capture, &line, &line_written, held] {
            // the limit only keeps a destructor that never writes the line from hanging here
            line_written = capture.wait_for(line, std::chrono::seconds(60));
            held->gate.set_value();
        });
        io.reset();
        stop_returned = held->stop_returned;
        work_ended = held->work_ended;
        thread_ended = held->thread_ended;
        held->returned.set_value();
        opener.join();
    }
    std::cout << "[held] line written: " << line_written << "\n"
              << "[held] stop on the network thread returned: " << stop_returned << "\n"
              << "[held] work ended: " << work_ended << "\n"
              << "[held] thread ended: " << thread_ended << std::endl;
    return 0;
}

TEST(NetworkThread, EndingWhileWorkHoldsTheThreadPastTheWaitJoinsItAndAStopThereReturns) {
    const kiv::test::ChildRun run = run_child("--held-thread-child");
    ASSERT_TRUE(WIFEXITED(run.status)) << "child ended by signal " << WTERMSIG(run.status) << "\n"
                                       << run.out << run.err;
    // ThreadSanitizer ends a process that raced with a status of its own
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
    EXPECT_NE(run.out.find("[held] line written: 1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[held] stop on the network thread returned: 1\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("[held] work ended: 1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[held] thread ended: 1\n"), std::string::npos) << run.out;
}

}  // namespace kiv::test
