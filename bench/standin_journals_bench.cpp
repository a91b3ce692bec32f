// The stand-in service answering GET /journals/json for a year seeded with 100,000 entries, as
// the journal table's fetch asks for it: the whole round trip, body received in full.
// Run it alone on the fixed ports (through the isolated runner when other runs share them).
#include <benchmark/benchmark.h>
#include <drogon/HttpClient.h>
#include <trantor/net/EventLoopThread.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "standin_process.hpp"

namespace {

constexpr unsigned seeded = 100000;

int current_fiscal_year() {
    using namespace std::chrono;
    const year_month_day today{floor<days>(system_clock::now())};
    return unsigned(today.month()) >= 4 ? int(today.year()) : int(today.year()) - 1;
}

struct Seeded {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    trantor::EventLoopThread loop;
    drogon::HttpClientPtr client;
    std::string path = "/journals/json?year=" + std::to_string(current_fiscal_year());

    Seeded() {
        loop.run();
        client = drogon::HttpClient::newHttpClient("http://127.0.0.1:5555", loop.getLoop());
        auto seed = drogon::HttpRequest::newHttpRequest();
        seed->setMethod(drogon::Post);
        seed->setPath("/__control/seed");
        seed->setBody("{\"year\": " + std::to_string(current_fiscal_year()) +
                      ", \"count\": " + std::to_string(seeded) + "}");
        auto [result, response] = client->sendRequest(seed, 120.0);
        if (result != drogon::ReqResult::Ok || response->statusCode() != drogon::k200OK)
            throw std::runtime_error("seeding failed");
    }

    std::size_t fetch() {
        auto request = drogon::HttpRequest::newHttpRequest();
        request->setPath(path);
        auto [result, response] = client->sendRequest(request, 60.0);
        if (result != drogon::ReqResult::Ok || response->statusCode() != drogon::k200OK)
            throw std::runtime_error("fetch failed");
        return response->body().size();
    }
};

Seeded& seeded_service() {
    static Seeded service;
    return service;
}

// The first answer after seeding touches fresh memory on both sides: timed once, on its own.
void BM_FirstJournalListAfterSeeding(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(seeded_service().fetch());
}
BENCHMARK(BM_FirstJournalListAfterSeeding)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_JournalListOf100000Entries(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) bytes = seeded_service().fetch();
    state.counters["MB"] = double(bytes) / 1e6;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}
BENCHMARK(BM_JournalListOf100000Entries)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
