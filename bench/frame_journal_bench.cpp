// The journal page over a year of 100,000 entries in the stand-in, headless (offscreen video,
// software renderer):
// - frames from the answer read (the fetch has ended) to all 24 rows of the first page
//   painted, and from a page change to the new page drawn;
// - the process's CPU time per second of a still page, frames paced as the program paces them;
// - the work of a frame whose picture changes, with a row under the pointer and the caret in one
//   of its cells, from rebuild to present.
// The framework's network loop runs once per process, so one session (stand-in, client and
// its seeded year) serves every benchmark and every repetition. Run it alone on the fixed
// ports (through the isolated runner), e.g. with --benchmark_repetitions=3.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "harness.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"

namespace {

using kiv::screen::Rgba;

// Rows of the table: under the 50-pixel header and the 29-pixel header row, 24 pixels each;
// a cell's right end stays blank (white) behind its short text.
constexpr int header_y = 50 + 29;
constexpr int row_height = 24;
constexpr int rows_per_page = 24;
constexpr int blank_x = 255;
// an editable amount cell
constexpr int debit_money_x = 377;
constexpr Rgba white{255, 255, 255, 255};

int row_y(int row) {
    return header_y + row * row_height + row_height / 2;
}

// Rows painted from the top, counted while they show the blank cell end.
int rows_painted(kiv::screen::Harness& h) {
    int rows = 0;
    while (rows < rows_per_page && h.pixel(blank_x, row_y(rows)) == white) ++rows;
    return rows;
}

// A digest of row 0 (what changes when another page is shown).
std::uint64_t row_digest(kiv::screen::Harness& h) {
    std::uint64_t digest = 1469598103934665603ull;
    for (int x = 0; x < 900; x += 2) {
        const Rgba p = h.pixel(x, row_y(0) - 4);
        digest = (digest ^ (p.r | p.g << 8 | p.b << 16)) * 1099511628211ull;
    }
    return digest;
}

double process_cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Session {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    // the program's own rest times: the still page's figures are those of frames that rest
    kiv::screen::Harness h{kiv::screen::HarnessOptions{{}, true, kiv::rest::Times{}}};
    kiv::test::StandinControl control;

    Session() { control.seed(static_cast<unsigned>(h.store().year.load()), 100000); }

    // Shows the journal page anew (a fresh table, which fetches the year) and runs frames
    // until its first page is painted; returns the frames from the fetch's end to that.
    int open_journal_page() {
        // a fiscal-year refresh rebuilds the whole tree on the first page
        h.store().refresh = true;
        h.step();
        h.store().page = kiv::gui::page::JOURNAL;
        // the first fetch is posted a second after the table was built
        int frames = 0;
        while (!h.mod().io_loop->io_busy() && frames < 1000) h.step(), ++frames;
        while (h.mod().io_loop->io_busy() && frames < 10000) h.step(), ++frames;
        int first_page_frames = 0;
        while (rows_painted(h) < rows_per_page && first_page_frames < 1000)
            h.step(), ++first_page_frames;
        if (rows_painted(h) < rows_per_page)
            throw std::runtime_error("the first page never showed");
        return first_page_frames;
    }

    // Runs frames until no capture paints and nothing changes on screen.
    void settle() {
        h.settle();
        for (int still = 0, frames = 0; still < 20 && frames < 2000; ++frames) {
            h.step();
            still = h.engine().presents(h.main_window()) ? 0 : still + 1;
        }
    }
};

std::unique_ptr<Session> session;

void BM_JournalPageOf100000Entries(benchmark::State& state) {
    int first_page_frames = 0;
    int next_page_frames = 0;
    for (auto _ : state) {
        first_page_frames = session->open_journal_page();
        kiv::screen::Harness& h = session->h;
        h.step(5);
        h.screenshot("bench_journal_first_page.png");

        // the next page: frames from the click to its rows drawn
        const std::uint64_t before = row_digest(h);
        h.click(549, 681);
        next_page_frames = 2;
        while (row_digest(h) == before && next_page_frames < 1000) h.step(), ++next_page_frames;
        h.step(5);
        h.screenshot("bench_journal_second_page.png");
    }
    state.counters["frames_answer_to_first_page"] = first_page_frames;
    state.counters["frames_to_next_page"] = next_page_frames;
}
BENCHMARK(BM_JournalPageOf100000Entries)->Unit(benchmark::kMillisecond)->Iterations(1);

// The page at rest: whole frames with their pacing, as the program runs them.
void BM_StillJournalPage(benchmark::State& state) {
    kiv::screen::Harness& h = session->h;
    if (h.store().page != kiv::gui::page::JOURNAL) session->open_journal_page();
    session->settle();
    int presented = 0;
    const double cpu_start = process_cpu_seconds();
    const auto wall_start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        h.step();
        presented += h.engine().presents(h.main_window()) ? 1 : 0;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    state.counters["cpu_percent_of_a_core"] = 100.0 * (process_cpu_seconds() - cpu_start) / wall;
    state.counters["frames_presented"] = presented;
    state.counters["fps"] = h.store().fps;
}
BENCHMARK(BM_StillJournalPage)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

// A frame whose picture changes, with a row under the pointer (its highlight) and the caret in
// the cell clicked. The caret mark does not blink, so each measured frame is made to draw the
// whole window again, as any change of the picture does.
void BM_ChangingJournalFrame(benchmark::State& state) {
    kiv::screen::Harness& h = session->h;
    if (h.store().page != kiv::gui::page::JOURNAL) session->open_journal_page();
    h.click(debit_money_x, row_y(3));
    h.mouse_move(600, row_y(5));
    session->settle();
    h.step(3);
    h.screenshot("bench_journal_changing_frame.png");
    // the harness reads every window back for its pixel checks: not part of a frame
    const auto read_back = h.program().before_present;
    h.program().before_present = nullptr;
    int presented = 0;
    for (auto _ : state) {
        if (auto* canvas = h.engine().findCanvas(h.main_window())) canvas->invalidate();
        h.program().frame_work();
        presented += h.engine().presents(h.main_window()) ? 1 : 0;
    }
    h.program().before_present = read_back;
    state.counters["frames_presented"] = presented;
}
BENCHMARK(BM_ChangingJournalFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    session = std::make_unique<Session>();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();
    return 0;
}
