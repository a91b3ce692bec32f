/*
 * Measures elapsed milliseconds and reports a start date for a Timer whose State sits behind a
 * shared_ptr. The State holds a wall-clock stamp for display, a steady-clock stamp for measuring,
 * and a running flag, all atomics. Construction stamps both clocks and starts running. suspend
 * stops and restamps; resume only sets the flag back.
 */
#include "chrono/timer.hpp"

#include "assert/assert.hpp"
#include "chrono/calendar.hpp"

namespace {
std::int64_t wall_now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
std::int64_t steady_now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

Timer::Timer() : state_(std::make_shared<State>()) {
    state_->wall_ns.store(wall_now());
    state_->steady_ns.store(steady_now());
    state_->running.store(true);
}

// Reports whole milliseconds since the steady stamp, with the division truncating. It returns 0
// whenever the timer is suspended.
std::int64_t Timer::elapsed() const {
    if (!state_->running.load()) return 0;
    return (steady_now() - state_->steady_ns.load()) / 1'000'000;
}

// Restamps both clocks, so wall_start, date and datetime report the suspend moment from then on. A
// later elapsed counts from it too, because resume leaves the stamps unchanged.
void Timer::suspend() {
    state_->running.store(false);
    state_->wall_ns.store(wall_now());
    state_->steady_ns.store(steady_now());
}

void Timer::resume() {
    // exchange makes two racing resumes fail exactly once
    const bool was_running = state_->running.exchange(true);
    if (was_running) {
        auto at = std::source_location::current();
        kiv::assert::throw_unless(
            false, kiv::assert::with_location(at.file_name(), at.line(), "[TIME] RESUME FAIL"));
    }
}

bool Timer::running() const {
    return state_->running.load();
}

// Turns the stored nanosecond count back into a system_clock time_point in that clock's own tick.
std::chrono::system_clock::time_point Timer::wall_start() const {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::nanoseconds(state_->wall_ns.load())));
}

// Renders the stamp in local time, for example "20240315".
std::string Timer::date() const {
    return kiv::chrono::format_local(wall_start(), "%Y%m%d");
}

std::string Timer::datetime() const {
    return kiv::chrono::format_local(wall_start(), "%Y/%m/%d %H:%M:%S");
}
