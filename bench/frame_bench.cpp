// One frame of the running program, headless (offscreen video, software renderer): the
// main window with a grid of rects and images, and the application's first page. Reported as
// work milliseconds per frame; the pacing sleep is not part of it. A frame whose picture is
// the one shown is not drawn: the drawn frames are forced by telling the window its pixels
// were lost, as an exposure does, and the still one shows what a frame costs at rest.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gui/components/atoms/image/image_component.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "harness.hpp"
#include "test_components.hpp"

namespace {

// The next frame draws the main window whatever its picture.
void redraw(kiv::screen::Harness& h) {
    if (auto* canvas = h.engine().findCanvas(h.main_window())) canvas->invalidate();
}

// `count` rects and `count` images of 24 x 24 in rows across the 1024 x 768 window.
void BM_Frame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    kiv::screen::Harness h;
    const std::string picture =
        h.engine().surfaces.empty() ? std::string() : h.engine().surfaces.begin()->first;
    h.set_root([&](kiv::gui::MOD mod) {
        std::vector<ChildGenerator> children;
        for (int i = 0; i < count; ++i) {
            const int x = (i % 40) * 25;
            const int y = (i / 40) * 50;
            children.emplace_back(RectComponent(mod, x, y, 24, 24, 200, 120, 40, 255));
            if (!picture.empty()) {
                children.emplace_back(kiv::screen::AreaComponent(mod, x, y + 25, 24, 24,
                                                                 {ImageComponent(mod, picture)}));
            }
        }
        return ChildGenerator(kiv::screen::GroupComponent(mod, std::move(children)));
    });
    h.step();
    // the harness reads every window back for its pixel checks: not part of a frame
    h.program().before_present = nullptr;
    for (auto _ : state) {
        redraw(h);
        h.program().frame_work();
    }
    state.counters["views"] = static_cast<double>(picture.empty() ? count : 2 * count);
}

void BM_FrameOfTheApplication(benchmark::State& state) {
    kiv::screen::Harness h;
    h.step();
    // the harness reads every window back for its pixel checks: not part of a frame
    h.program().before_present = nullptr;
    for (auto _ : state) {
        redraw(h);
        h.program().frame_work();
    }
}

void BM_StillFrameOfTheApplication(benchmark::State& state) {
    kiv::screen::Harness h;
    h.step(5);
    h.program().before_present = nullptr;
    int presented = 0;
    for (auto _ : state) {
        h.program().frame_work();
        presented += h.engine().presents(h.main_window()) ? 1 : 0;
    }
    state.counters["frames_presented"] = presented;
}

}  // namespace

BENCHMARK(BM_Frame)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOfTheApplication)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillFrameOfTheApplication)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
