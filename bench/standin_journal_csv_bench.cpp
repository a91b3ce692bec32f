// The journal of a year seeded with 100,000 entries in the stand-in: the CSV export from the
// answer's body in hand to the renamed file, the whole export round trip through the client's
// network thread, the reading of the answer into the table's records (in 1, 2 and 4 pieces), and
// the memory the held year adds once the table's fetch has stored it.
// Run it alone on the fixed ports (through the isolated runner when other runs share them).
// Peak RSS is the process's high-water mark when the benchmark ends; the round trip runs first,
// so its figure is the whole export's (the stand-in is a process of its own).
#include <benchmark/benchmark.h>
#include <drogon/HttpClient.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "format/quorvel/journal.hpp"
#include "format/record_reader.hpp"
#include "gui/mod.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"
#include "web/export/csv_export_task.hpp"
#include "web/export/journal_csv.hpp"
#include "web/io_loop/io_loop.hpp"

namespace {

constexpr unsigned seeded = 100000;

double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A line of /proc/self/status in MB (VmRSS now, VmHWM the peak since the last reset).
double status_mb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0;
}
// Starts a new peak from the resident size of now.
void reset_peak_rss() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
double heap_in_use_mb() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1e6;
}

// The table's reading of an answer.
std::size_t read_year(const std::string& body, unsigned pieces) {
    return kiv::format::read_records<kiv::format::Journal>(body, pieces).size();
}

struct Client {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Store store;
    kiv::web::IOLoop io;
    kiv::gui::MOD mod{nullptr, nullptr, nullptr, &store, &io};
    // a folder of this process's own: another run beside it removes its folder when it ends
    std::filesystem::path target = std::filesystem::temp_directory_path() /
                                   ("kiv_bench_csv_" + std::to_string(::getpid())) / "journal.csv";
    std::string path = "/journals/json?year=" + std::to_string(store.year.load());

    Client() {
        io.start();
        auto seed = drogon::HttpRequest::newHttpRequest();
        seed->setMethod(drogon::Post);
        seed->setPath("/__control/seed");
        seed->setBody("{\"year\": " + std::to_string(store.year.load()) +
                      ", \"count\": " + std::to_string(seeded) + "}");
        auto [result, response] = io.client->sendRequest(seed, 120.0);
        if (result != drogon::ReqResult::Ok || response->statusCode() != drogon::k200OK)
            throw std::runtime_error("seeding failed");
    }
    ~Client() { std::filesystem::remove_all(target.parent_path()); }

    void export_round_trip() {
        Timer timer;
        timer.suspend();
        io.post(kiv::web::csv_export::export_task(
            mod, timer, "JOURNAL", path, [this](std::string_view body, std::stop_token stop) {
                kiv::web::csv_export::write_journal_csv(body, target, std::move(stop));
            }));
        while (io.io_busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (store.message_count() != 0) throw std::runtime_error("export failed");
    }
    std::string body() {
        auto request = drogon::HttpRequest::newHttpRequest();
        request->setPath(path);
        auto [result, response] = io.client->sendRequest(request, 60.0);
        if (result != drogon::ReqResult::Ok || response->statusCode() != drogon::k200OK)
            throw std::runtime_error("fetch failed");
        return std::string(response->body());
    }
};

Client& client() {
    static Client c;
    return c;
}

void BM_JournalCsvExportRoundTrip(benchmark::State& state) {
    Client& c = client();
    // the journal page's own memory: the year it shows, fetched the way its table does
    kiv::web::callback::pplx::GetFormatCallback<kiv::format::Journal> page(c.mod, "journals");
    if (state.range(0) != 0) {
        Timer timer;
        timer.suspend();
        c.io.post(kiv::web::fetch_format_task<kiv::format::Journal>(c.mod, timer, page, c.path));
        while (c.io.io_busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::malloc_trim(0);
    reset_peak_rss();
    const double before = status_mb("VmRSS");
    for (auto _ : state) c.export_round_trip();
    state.counters["page_rows"] = double(page.get_rows()->size());
    state.counters["rss_before_MB"] = before;
    state.counters["peak_added_MB"] = status_mb("VmHWM") - before;
    state.counters["peak_rss_MB"] = peak_rss_mb();
    state.counters["file_MB"] = double(std::filesystem::file_size(c.target)) / 1e6;
}
BENCHMARK(BM_JournalCsvExportRoundTrip)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_JournalCsvFromBodyInHand(benchmark::State& state) {
    Client& c = client();
    const std::string body = c.body();
    for (auto _ : state) kiv::web::csv_export::write_journal_csv(body, c.target);
    state.counters["body_MB"] = double(body.size()) / 1e6;
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_JournalCsvFromBodyInHand)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_JournalListRecordsFromBody(benchmark::State& state) {
    Client& c = client();
    const std::string body = c.body();
    const auto pieces = static_cast<unsigned>(state.range(0));
    std::size_t count = 0;
    for (auto _ : state) count = read_year(body, pieces);
    state.counters["records"] = double(count);
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_JournalListRecordsFromBody)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The table's fetch (request, reading, storing in the holder) of the whole year, and what the
// held list adds to the heap and to the resident size once the answer's body is gone.
void BM_JournalYearFetchedAndHeld(benchmark::State& state) {
    Client& c = client();
    kiv::web::callback::pplx::GetFormatCallback<kiv::format::Journal> holder(c.mod, "journals");
    double heap_added = 0, rss_added = 0, rss_start = 0;
    std::size_t count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        holder.store(std::make_shared<const std::vector<kiv::format::Journal>>());
        ::malloc_trim(0);
        const double heap_before = heap_in_use_mb();
        rss_start = status_mb("VmRSS");
        Timer timer;
        timer.suspend();
        state.ResumeTiming();
        c.io.post(kiv::web::fetch_format_task<kiv::format::Journal>(c.mod, timer, holder, c.path));
        while (c.io.io_busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        state.PauseTiming();
        ::malloc_trim(0);
        count = holder.get_rows()->size();
        heap_added = heap_in_use_mb() - heap_before;
        rss_added = status_mb("VmRSS") - rss_start;
        state.ResumeTiming();
    }
    if (count == 0) throw std::runtime_error("nothing fetched");
    state.counters["records"] = double(count);
    state.counters["heap_added_MB"] = heap_added;
    state.counters["bytes_per_record"] = heap_added * 1e6 / double(count);
    state.counters["rss_before_MB"] = rss_start;
    state.counters["rss_added_MB"] = rss_added;
}
BENCHMARK(BM_JournalYearFetchedAndHeld)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
