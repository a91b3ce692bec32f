// Frames of a filter shown with chips, headless (offscreen video, software renderer): the
// journal's filter (nine rows, two picker windows) with six filters in force, in a window of
// the operation window's body. Reported as work milliseconds per frame: one whose picture is
// drawn again (forced, as an exposure does) and one at rest.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "atoms_scene.hpp"
#include "gui/components/organisms/journal/journal_filter_component.hpp"
#include "harness.hpp"

namespace {

// Shows the filter and hands on six filters through the 摘要 row's button (the fifth row,
// whose button is the square at the right end of its input line).
std::shared_ptr<JournalFilterComponent> show_filter(kiv::screen::Harness& h,
                                                    kiv::gui::journal::OPERATION& mode) {
    std::shared_ptr<JournalFilterComponent> filter;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            filter = std::make_shared<JournalFilterComponent>(
                mod, &mode, [](kiv::format::journal::NamedFilter) {}, [](std::string) {});
            return ChildGenerator(kiv::screen::Scene(
                mod, [filter](kiv::screen::Scene& s) { s.append_child(filter.get()); }));
        },
        341, 344);
    h.step(3);
    for (int i = 0; i < 6; ++i) h.click(341 - 14, 68 * 4 + 5 + 43);
    h.step(3);
    // the harness reads every window back for its pixel checks: not part of a frame
    h.program().before_present = nullptr;
    return filter;
}

void BM_FrameOfAFilter(benchmark::State& state) {
    kiv::screen::Harness h;
    kiv::gui::journal::OPERATION mode = kiv::gui::journal::FILTER;
    const auto filter = show_filter(h, mode);
    for (auto _ : state) {
        if (auto* canvas = h.engine().findCanvas(h.main_window())) canvas->invalidate();
        h.program().frame_work();
    }
    state.counters["chips"] = static_cast<double>(filter->active_keys().size());
}

void BM_StillFrameOfAFilter(benchmark::State& state) {
    kiv::screen::Harness h;
    kiv::gui::journal::OPERATION mode = kiv::gui::journal::FILTER;
    const auto filter = show_filter(h, mode);
    for (auto _ : state) h.program().frame_work();
    state.counters["chips"] = static_cast<double>(filter->active_keys().size());
}

}  // namespace

BENCHMARK(BM_FrameOfAFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillFrameOfAFilter)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
