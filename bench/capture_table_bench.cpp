// Frame work time (rebuild, passes, drawing, present; no pacing) of a screen that shows a
// 24-row x 12-column table of Japanese text, painted once into a capture, against the
// same table drawn live in every frame. Every measured frame is drawn (the window is told its
// pixels were lost): a frame whose picture did not change would not be drawn at all.
#include <benchmark/benchmark.h>

#include <list>
#include <memory>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/theme.hpp"
#include "harness.hpp"

namespace {

constexpr int rows = 24;
constexpr int columns = 12;
const char* const words[] = {"勘定科目", "現金",   "普通預金",   "売掛金", "買掛金", "仕訳帳",
                             "摘要",     "補助簿", "総勘定元帳", "決算書", "借方",   "貸方"};

void buildScreen(kiv::screen::Harness& h, bool captured) {
    h.set_root([captured](kiv::gui::MOD mod) {
        const kiv::gui::ClassicTheme theme;
        const unsigned row_h = theme.table_row_h;
        const unsigned size = theme.table_row_text_size;
        std::list<TrComponent> table_rows;
        for (int r = 0; r < rows; ++r) {
            std::list<TdComponent> cells;
            for (int c = 0; c < columns; ++c) {
                BoxTextComponent cell(mod, 80, row_h, 255, 255, 255, 255, kiv::gui::box::TOP_LEFT,
                                      false, words[(r + c) % 12], size, 0, 0, 0);
                cells.emplace_back(mod, ChildGenerator(cell));
            }
            table_rows.emplace_back(mod, std::move(cells));
        }
        auto frame = std::make_shared<BoxComponent>(mod, 960, rows * row_h, 60, 60, 60, 255,
                                                    kiv::gui::box::CENTER);
        auto table = std::make_shared<TableComponent>(
            mod, row_h, std::vector<unsigned>(columns, 80), std::move(table_rows));
        std::shared_ptr<CaptureComponent> capture;
        if (captured) capture = std::make_shared<CaptureComponent>(mod);
        return ChildGenerator(
            kiv::screen::Scene(mod, [frame, table, capture](kiv::screen::Scene& s) {
                s.append_child(frame.get());
                if (capture) {
                    frame->append_child(capture.get());
                    capture->append_child(table.get());
                } else {
                    frame->append_child(table.get());
                }
            }));
    });
}

void frames(benchmark::State& state, bool captured) {
    kiv::screen::Harness h;
    buildScreen(h, captured);
    // settle: the capture is created, then painted over a few frames
    for (int i = 0; i < 20; ++i) h.program().frame_work();
    // the harness reads every window back after drawing: not part of a real frame
    h.program().before_present = nullptr;
    for (auto _ : state) {
        if (auto* canvas = h.engine().findCanvas(h.main_window())) canvas->invalidate();
        h.program().frame_work();
    }
    state.counters["captures"] = static_cast<double>(h.engine().captures.size());
}

void BM_TableFrameCaptured(benchmark::State& state) {
    frames(state, true);
}
void BM_TableFrameLive(benchmark::State& state) {
    frames(state, false);
}

}  // namespace

BENCHMARK(BM_TableFrameCaptured)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableFrameLive)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
