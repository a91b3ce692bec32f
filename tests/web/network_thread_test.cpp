// The network thread, the busy flag, and what the web layer leaves on the process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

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

TEST(NetworkThread, InstallsNoSignalHandlersAndLeavesNoUploadFolders) {
    struct sigaction current {};
    ::sigaction(SIGTERM, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
    ::sigaction(SIGINT, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
    EXPECT_FALSE(std::filesystem::exists("uploads"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() /
                                         ("kiv-network-" + std::to_string(::getpid()))));
}

// Ending the program while a request waits for its answer: the web layer ends the network thread
// before the store goes, and nothing hangs or crashes on the way out.
int teardown_child() {
    {
        auto store = std::make_unique<Store>();
        auto io = std::make_unique<kiv::web::IOLoop>();
        io->start();
        kiv::gui::MOD mod(nullptr, nullptr, nullptr, store.get(), io.get());
        const std::string path = "/journals/json?year=" + std::to_string(store->year.load());
        io->post(kiv::web::request_task(mod, std::nullopt, [mod, path]() -> drogon::Task<void> {
            co_await kiv::web::request::send(mod.io_loop->client, mod.io_loop->request, drogon::Get,
                                             path);
            // reached only if the answer came before the end: writes into the store
            kiv::web::callback::pplx::AlertCallback{mod}.io_busy("LATE");
        }));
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
    return 0;
}

TEST(NetworkThread, EndingWithARequestInFlightIsClean) {
    web().control->next("/journals/json", [] {
        Json::Value next;
        next["delay"] = true;
        return next;
    }());
    const std::string output = testing::TempDir() + "teardown_child.out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::string flag = "--teardown-child";
    char* argv[] = {self.data(), flag.data(), nullptr};
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(output);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("[teardown] clean"), std::string::npos) << text;
    // still held when the child ended: its request was in flight to the end
    EXPECT_EQ(web().control->release(), 1u) << text;
    web().control->reset();
}

}  // namespace kiv::test
