#pragma once
// What every request test shares: the stand-in service (a child process), one store and the one
// web layer of the process with its network thread running and its WebSocket channel open.
#include <signal.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "chrono/timer.hpp"
#include "gui/mod.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"

namespace kiv::test {

// A signal's disposition in this process: SIG_DFL, SIG_IGN or a handler.
using Disposition = void (*)(int);
inline Disposition disposition_of(int signal) {
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

struct Web {
    std::unique_ptr<StandinProcess> standin;
    // destroyed in reverse: the web layer (which ends the network thread) before the store
    std::unique_ptr<Store> store;
    std::unique_ptr<kiv::web::IOLoop> io;
    std::unique_ptr<StandinControl> control;
    kiv::gui::MOD mod;
    // the stand-in's record of the channel's upgrade request
    Json::Value ws_connect;
    // How the process handled SIGINT and SIGTERM before the network loop started: what its
    // starter gave it (a shell's `cmd &` starts it with SIGINT ignored), which the loop leaves.
    Disposition sigint_before = SIG_DFL;
    Disposition sigterm_before = SIG_DFL;
};

// The shared objects; valid inside tests.
Web& web();

// Polls until the condition holds or the time is up; returns the condition.
inline bool wait_until(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Waits for a request's end as its poster sees it. The end steps free the busy flag first and
// resume the poster's timer after it, so a test that reads the timer waits for the timer too.
inline bool wait_for_end(const Timer& timer,
                         std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return wait_until([&timer] { return !web().io->io_busy() && timer.running(); }, limit);
}

// Entries of the stand-in's request log of one kind ("http", "ws-connect", "ping", "text").
Json::Value entries(const std::string& kind);

// For a test that may stop while the service holds its request: once the request in flight (if
// any) has reached the service, lets go of what it holds and waits for the web layer to be free,
// so that the next test starts as if nothing had been held.
inline void release_held() {
    wait_until([] { return !web().io->io_busy() || web().control->held().open > 0; });
    web().control->release();
    wait_until([] { return !web().io->io_busy(); });
}

}  // namespace kiv::test
