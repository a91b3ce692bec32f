// The start's font check: the shipped font opened at the smallest theme size (16) as the start
// opens it, then judged once. Each iteration opens the font afresh, since a start finds no glyph
// in the font library's cache; only the check itself is timed.
#include <SDL3_ttf/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "gui/engine/sdl/font_sample.hpp"
#include "gui/engine/sdl/sdl_owned.hpp"

namespace {

void BM_FontSampleCheckAtStart(benchmark::State& state) {
    if (!TTF_Init()) throw std::runtime_error(SDL_GetError());
    kiv::gui::sdl::FontHandle font;
    for (auto _ : state) {
        state.PauseTiming();
        font.reset(TTF_OpenFont(KIV_FONT_FILE, 16.0f));
        if (!font) throw std::runtime_error(SDL_GetError());
        state.ResumeTiming();
        const std::string fault = kiv::gui::sdl::font_sample_fault(font.get());
        benchmark::DoNotOptimize(fault.data());
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
    }
    font.reset();
    TTF_Quit();
}
BENCHMARK(BM_FontSampleCheckAtStart)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
