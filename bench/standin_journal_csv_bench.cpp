// The journal of a year seeded with 100,000 entries in the stand-in: the CSV export from the
// answer's body in hand to the renamed file, the whole export round trip through the client's
// network thread, and the reading of the answer into the table's records.
// Run it alone on the fixed ports (through the isolated runner when other runs share them).
// Peak RSS is the process's high-water mark when the benchmark ends; the round trip runs first,
// so its figure is the whole export's (the stand-in is a process of its own).
#include <benchmark/benchmark.h>
#include <drogon/HttpClient.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "format/quorvel/journal_reader.hpp"
#include "gui/mod.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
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

struct Client {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Store store;
    kiv::web::IOLoop io;
    kiv::gui::MOD mod{nullptr, nullptr, nullptr, &store, &io};
    std::filesystem::path target =
        std::filesystem::temp_directory_path() / "kiv_bench_csv" / "journal.csv";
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
            mod, timer, "JOURNAL", path, [this](std::string_view body) {
                kiv::web::csv_export::write_journal_csv(body, target);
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
    for (auto _ : state) c.export_round_trip();
    state.counters["peak_rss_MB"] = peak_rss_mb();
    state.counters["file_MB"] = double(std::filesystem::file_size(c.target)) / 1e6;
}
BENCHMARK(BM_JournalCsvExportRoundTrip)->Iterations(3)->Unit(benchmark::kMillisecond);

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
    std::size_t count = 0;
    for (auto _ : state) count = kiv::format::read_journal_list(body).size();
    state.counters["records"] = double(count);
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_JournalListRecordsFromBody)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
