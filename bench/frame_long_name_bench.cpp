// The frame that first shows a name, headless on the software renderer: one text of a cell
// (300 x 24, one line) whose name changes before each measured frame, so that every frame
// renders it anew. Names of 28 bytes (a usual one), 1,200 full-width characters and a
// megabyte: the long ones must cost about what the short one does, since only what the cell
// shows is measured and rendered.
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

void BM_FirstFrameOfName(benchmark::State& state) {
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
    std::string name = long_name(static_cast<std::size_t>(state.range(0))) + "a";
    for (auto _ : state) {
        // a new name in every frame (its last letter changes): its first frame renders it
        name.back() = name.back() == 'a' ? 'b' : 'a';
        cell->get_text()->text = name;
        const auto start = std::chrono::steady_clock::now();
        h.program().frame_work();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

}  // namespace

BENCHMARK(BM_FirstFrameOfName)
    ->ArgName("bytes")
    ->Arg(28)
    ->Arg(1200 * 3)
    ->Arg(1 << 20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
