// The frame that first shows a name, headless on the software renderer: one text of a cell
// (300 x 24, one line) whose name changes before each measured frame, so that every frame
// renders it anew. Names of 28 bytes (a usual one), 1,200 full-width characters and a
// megabyte: the long ones must cost about what the short one does, since only what the cell
// shows is measured and rendered. Then names of characters that draw nothing (zero-width
// spaces): a megabyte of them alone, and runs of 200, 10,000 and a megabyte's worth before
// 1,200 full-width characters, where the cut has to pass the run to reach what it shows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "gui/components/atoms/text/text_component.hpp"
#include "harness.hpp"
#include "hover_scroll_fixtures.hpp"

namespace {

std::string long_name(std::size_t bytes) {
    const std::string kanji = "\u52d8";
    if (bytes == 1200 * kanji.size()) {
        std::string name;
        for (int i = 0; i < 1200; ++i) name += kanji;
        return name;
    }
    return std::string(bytes, 'x');
}

// The first frames of `name` in the cell, its last byte `one` and `other` in turn.
void first_frames(benchmark::State& state, std::string name, char one, char other) {
    kiv::screen::Harness h;
    std::shared_ptr<TextComponent> cell;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            cell = std::make_shared<TextComponent>(mod, false, "", 18, 255, 255, 255);
            kiv::screen::Panel box(mod, 20, 20, 300, 24, 20, 40, 90, 255);
            box.add(*cell);
            return ChildGenerator(box);
        },
        640, 480);
    h.step(2);
    // the harness reads windows back after drawing: not part of a real frame
    h.program().before_present = nullptr;
    for (auto _ : state) {
        // a new name in every frame (its last byte changes): its first frame renders it
        name.back() = name.back() == one ? other : one;
        cell->get_text()->text = name;
        const auto start = std::chrono::steady_clock::now();
        h.program().frame_work();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void BM_FirstFrameOfName(benchmark::State& state) {
    first_frames(state, long_name(static_cast<std::size_t>(state.range(0))) + "a", 'a', 'b');
}

// U+200B ZERO WIDTH SPACE `run` times, then 1,200 full-width characters and a letter if
// `visible`; a name of the run alone ends in U+200B and U+200C (ZERO WIDTH NON-JOINER) in turn.
void BM_FirstFrameOfZeroWidthRun(benchmark::State& state) {
    const auto run = static_cast<std::size_t>(state.range(0));
    std::string name;
    name.reserve(3 * run + 3 * 1200 + 1);
    for (std::size_t i = 0; i < run; ++i) name += "\u200B";
    if (state.range(1) == 0) {
        first_frames(state, std::move(name), '\x8B', '\x8C');
        return;
    }
    name += long_name(3 * 1200) + "a";
    first_frames(state, std::move(name), 'a', 'b');
}

}  // namespace

BENCHMARK(BM_FirstFrameOfName)
    ->ArgName("bytes")
    ->Arg(28)
    ->Arg(1200 * 3)
    ->Arg(1 << 20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A megabyte of zero-width spaces is 349,525 of them.
BENCHMARK(BM_FirstFrameOfZeroWidthRun)
    ->ArgNames({"run", "visible"})
    ->Args({(1 << 20) / 3, 0})
    ->Args({200, 1})
    ->Args({10'000, 1})
    ->Args({(1 << 20) / 3, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
