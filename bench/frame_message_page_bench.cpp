// The system message page of the running program (headless, software renderer) over the
// store's full list of 10,000 messages: the memory it takes to scroll through all of them and
// what stays once another page is shown.
//   BM_ScrollThroughMessages: from the page shown at its top to its last row, ten wheel notches
//     a frame (the time is the frames' work); counters, in MB of resident memory over the
//     program on its first page with the messages stored: scrolled_added_MB at the end of the
//     list, left_added_MB a few frames after that page is shown again, and
//     left_trimmed_added_MB after the allocator handed its free pages back (what the program
//     still holds).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "config/messages.hpp"
#include "gui/page.hpp"
#include "harness.hpp"
#include "store/store.hpp"

namespace {

double resident_mb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The bell's cell in the main header, and the button of the page the program starts on.
constexpr int bell_x = 924 + 25, account_items_x = 250 + 25, header_y = 25;
constexpr int row_height = 22, wheel_step = 66, notches_a_frame = 10;

void BM_ScrollThroughMessages(benchmark::State& state) {
    const std::size_t count = kiv::config::messages::max_system_messages;
    double scrolled = 0, left = 0, trimmed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        kiv::screen::Harness h;
        h.step(2);
        for (std::size_t i = 0; i < count; ++i)
            h.store().push_message(SystemMessage("HTTP STATUS CODE: 500 (message " +
                                                 std::to_string(i) + " of a failing fetch)"));
        h.step(2);
        malloc_trim(0);
        const double base = resident_mb();
        h.click(bell_x, header_y);
        h.step(2);
        if (h.store().page != kiv::gui::page::SYSTEM_MESSAGE) {
            state.SkipWithError("the message page is not shown");
            return;
        }
        // the harness reads windows back after drawing: not part of a real frame
        auto read_back = std::move(h.program().before_present);
        h.program().before_present = nullptr;
        const int frames =
            static_cast<int>(count) * row_height / (wheel_step * notches_a_frame) + 2;
        state.ResumeTiming();
        for (int frame = 0; frame < frames; ++frame) {
            h.wheel(500, 400, 0, -static_cast<float>(notches_a_frame));
            h.program().frame_work();
        }
        state.PauseTiming();
        scrolled = resident_mb() - base;
        h.program().before_present = std::move(read_back);
        h.step();
        // the newest message is the last row, white at the window's foot
        if (h.pixel(1000, 767) != kiv::screen::Rgba{255, 255, 255, 255}) {
            state.SkipWithError("the list was not scrolled to its end");
            return;
        }
        h.click(account_items_x, header_y);
        h.step(4);
        left = resident_mb() - base;
        malloc_trim(0);
        trimmed = resident_mb() - base;
        state.ResumeTiming();
    }
    state.counters["scrolled_added_MB"] = scrolled;
    state.counters["left_added_MB"] = left;
    state.counters["left_trimmed_added_MB"] = trimmed;
}

}  // namespace

BENCHMARK(BM_ScrollThroughMessages)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
