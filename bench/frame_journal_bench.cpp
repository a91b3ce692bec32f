// The journal page over a year of 100,000 entries in the stand-in, headless: frames from the
// answer read (the fetch has ended) to the first page drawn, the work of one frame with a page
// shown, and frames from a page change to the new page drawn. Frame counts are reported as
// counters; run it alone on the fixed ports (through the isolated runner).
#include <benchmark/benchmark.h>
#include <drogon/HttpClient.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "harness.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"

namespace {

using kiv::screen::Rgba;

constexpr int row0_y = 50 + 29 + 12;

// A digest of row 0 (what changes when another page is shown).
std::uint64_t row_digest(kiv::screen::Harness& h) {
    std::uint64_t digest = 1469598103934665603ull;
    for (int x = 0; x < 900; x += 2) {
        const Rgba p = h.pixel(x, row0_y - 4);
        digest = (digest ^ (p.r | p.g << 8 | p.b << 16)) * 1099511628211ull;
    }
    return digest;
}

void BM_JournalPageOf100000Entries(benchmark::State& state) {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    kiv::screen::Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;
    control.seed(static_cast<unsigned>(h.store().year.load()), 100000);
    h.store().page = kiv::gui::page::JOURNAL;

    // the first fetch is posted a second after the table was built
    int frames = 0;
    while (!h.mod().io_loop->io_busy() && frames < 1000) h.step(), ++frames;
    while (h.mod().io_loop->io_busy() && frames < 10000) h.step(), ++frames;
    int first_page_frames = 0;
    while (!(h.pixel(255, row0_y) == Rgba{255, 255, 255, 255}) && first_page_frames < 1000)
        h.step(), ++first_page_frames;
    h.step(5);
    h.screenshot("bench_journal_first_page.png");

    // the next page: frames from the click to its rows drawn
    const std::uint64_t before = row_digest(h);
    h.click(549, 681);
    int next_page_frames = 2;
    while (row_digest(h) == before && next_page_frames < 1000) h.step(), ++next_page_frames;
    h.step(5);
    h.screenshot("bench_journal_second_page.png");

    // The frame's own work (rebuild, input, passes and draw calls) apart from the present, where
    // the software renderer of a headless run rasterises what a GPU would.
    kiv::Program::Clock::time_point drawn;
    h.program().before_present = [&](SDL_Engine&) { drawn = kiv::Program::Clock::now(); };
    double work_ms = 0;
    for (auto _ : state) {
        const auto start = h.program().frame_work();
        work_ms += std::chrono::duration<double, std::milli>(drawn - start).count();
    }
    state.counters["work_before_present_ms"] = work_ms / static_cast<double>(state.iterations());
    state.counters["frames_answer_to_first_page"] = first_page_frames;
    state.counters["frames_to_next_page"] = next_page_frames;
}
BENCHMARK(BM_JournalPageOf100000Entries)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
