#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

// Measures time since its last start or suspend. Copies share one state, so a timer
// suspended on the GUI thread can be resumed by the request coroutine on the network
// thread while the GUI reads elapsed(): the state is atomic.
class Timer {
  public:
    Timer();

    // Whole milliseconds since the last stamp; 0 while suspended.
    std::int64_t elapsed() const;
    // Restamps and pauses.
    void suspend();
    // Un-pauses without restamping; fails with "[TIME] RESUME FAIL" when running.
    void resume();
    bool running() const;

    std::string date() const;      // local "%Y%m%d"
    std::string datetime() const;  // local "%Y/%m/%d %H:%M:%S"
    std::chrono::system_clock::time_point wall_start() const;

  private:
    struct State {
        std::atomic<std::int64_t> wall_ns;
        std::atomic<std::int64_t> steady_ns;
        std::atomic<bool> running;
    };
    std::shared_ptr<State> state_;
};
