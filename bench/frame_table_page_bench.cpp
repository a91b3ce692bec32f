// A paged table of a generic record in the running program (headless): from the fetch answer
// (JSON text) to the first page shown, and one frame with a page shown, for 1,000 / 10,000 /
// 100,000 records. Also the memory the held list takes per record.
#include <benchmark/benchmark.h>
#include <json/value.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/molecules/table_scroll_box/table_page_layout.hpp"
#include "harness.hpp"
#include "web/callback/format/pplx_get_format_decoration_table_callback.hpp"
#include "web/request/read_answer.hpp"

namespace {

using namespace kiv::web::callback::pplx;

// A record of a journal line's size: a few numbers and texts, and its JSON mirror.
struct Entry {
    unsigned id, code;
    int money;
    std::string date, name, text;
    Json::Value json;
    explicit Entry(Json::Value value)
        : id(value["id"].asUInt()),
          code(value["code"].asUInt()),
          money(value["money"].asInt()),
          date(value["date"].asString()),
          name(value["name"].asString()),
          text(value["text"].asString()),
          json(std::move(value)) {}
};

std::string answer(int count) {
    Json::Value array(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        Json::Value v;
        v["id"] = i + 1;
        v["code"] = 101 + i % 40;
        v["money"] = 1000 + i;
        v["date"] = "2025-05-10 00:00:00";
        v["name"] = "消耗品費";
        v["text"] = "ボールペン " + std::to_string(i);
        array.append(v);
    }
    return array.toStyledString();
}

long resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The cells of one entry's row: four centred texts.
std::list<TdComponent> entry_cells(kiv::gui::MOD mod, const Entry& e) {
    std::list<TdComponent> cells;
    const std::string texts[] = {std::to_string(e.id), e.date.substr(0, 10), e.text,
                                 std::to_string(e.money)};
    const unsigned widths[] = {100, 120, 356, 200};
    for (int i = 0; i < 4; ++i) {
        BoxTextComponent cell(mod, widths[i] - 1, 23, 255, 255, 255, 255, kiv::gui::box::CENTER,
                              false, texts[i], 18, 0, 0, 0);
        cells.emplace_back(mod, [cell]() mutable { return cell(); });
    }
    return cells;
}

// The smallest table component: the per-frame step of the paged model and the shown page.
class EntryTable : public Component {
  public:
    using Model = GetFormatDecorationTableCallback<Entry, TableScrollBoxComponent>;
    using Coro = TablePageCoro<Entry, TableScrollBoxComponent>;

    explicit EntryTable(kiv::gui::MOD mod)
        : Component(mod, false),
          holder(std::make_shared<GetFormatCallback<Entry>>(mod, "journals")),
          model(std::make_shared<Model>(
              mod,
              TablePageLayout<Entry>{mod, 776, 652, 29, 24,
                                     std::vector<unsigned>{100, 120, 356, 200},
                                     [mod] { return std::list<TdComponent>{}; },
                                     [mod](Entry e) { return entry_cells(mod, e); }},
              24)),
          coro(std::make_shared<std::unique_ptr<Coro>>()),
          page(std::make_shared<std::unique_ptr<TableScrollBoxComponent>>(
              model->create_page_table())),
          shown(std::make_shared<int>(0)) {}

    void configure() override {
        if (auto next = model->advance(*coro, *holder)) {
            *page = std::move(next);
            ++*shown;
        }
        append_child(page->get());
    }

    std::shared_ptr<GetFormatCallback<Entry>> holder;
    std::shared_ptr<Model> model;
    std::shared_ptr<std::unique_ptr<Coro>> coro;
    std::shared_ptr<std::unique_ptr<TableScrollBoxComponent>> page;
    std::shared_ptr<int> shown;
};

struct Setup {
    kiv::screen::Harness h;
    std::shared_ptr<EntryTable> table;
    Setup() {
        h.set_root([this](kiv::gui::MOD mod) {
            table = std::make_shared<EntryTable>(mod);
            auto held = table;
            return ChildGenerator([held] { return (*held)(); });
        });
        h.step();
        h.program().before_present = nullptr;
    }
    // What the fetch task does with an answer on the network thread.
    void arrive(const std::string& body) {
        table->holder->store(make_rows(kiv::web::request::records_from_body<Entry>(body)));
        table->model->mark_stale();
    }
    void frames_until_shown(int before) {
        while (*table->shown == before) h.program().frame_work();
    }
};

void BM_FetchAnswerToFirstPageShown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string body = answer(count);
    Setup s;
    for (auto _ : state) {
        const int before = *s.table->shown;
        s.arrive(body);
        s.frames_until_shown(before);
    }
    // memory of the held list: measured once the list is stored and the old one is gone
    s.table->holder->store(make_rows(std::list<Entry>{}));
    s.table->model->mark_stale();
    s.h.program().frame_work();
    const long empty = resident_bytes();
    s.table->holder->store(make_rows(kiv::web::request::records_from_body<Entry>(body)));
    const long held = resident_bytes();
    state.counters["bytes_per_record"] = static_cast<double>(held - empty) / count;
}

void BM_FrameWithAPageShown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Setup s;
    const int before = *s.table->shown;
    s.arrive(answer(count));
    s.frames_until_shown(before);
    for (int i = 0; i < 50; ++i) s.h.program().frame_work();  // the neighbours get built
    for (auto _ : state) s.h.program().frame_work();
}

// The table's own share of such a frame: its per-frame step with the page shown.
void BM_TableStepWithAPageShown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Setup s;
    const int before = *s.table->shown;
    s.arrive(answer(count));
    s.frames_until_shown(before);
    for (int i = 0; i < 50; ++i) s.h.program().frame_work();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.table->model->advance(*s.table->coro, *s.table->holder));
}

}  // namespace

BENCHMARK(BM_TableStepWithAPageShown)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FetchAnswerToFirstPageShown)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithAPageShown)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
