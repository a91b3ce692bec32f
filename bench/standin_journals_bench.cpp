// The stand-in service answering GET /journals/json for a year seeded with 100,000 entries, as
// the journal table's fetch asks for it: the whole round trip, body received in full.
// Run it alone on the fixed ports (through the isolated runner when other runs share them).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <drogon/HttpClient.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <trantor/net/EventLoopThread.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

    // The same request over a plain socket: the service's answer without an HTTP client's parsing.
    std::size_t fetch_raw() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(5555);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("no connection");
        const std::string request =
            "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:5555\r\nConnection: close\r\n\r\n";
        if (::send(fd, request.data(), request.size(), 0) != ssize_t(request.size()))
            throw std::runtime_error("send failed");
        static std::vector<char> buffer(1 << 20);
        std::size_t total = 0;
        for (ssize_t n; (n = ::recv(fd, buffer.data(), buffer.size(), 0)) > 0;) total += n;
        ::close(fd);
        return total;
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
    Seeded& service = seeded_service();
    for (auto _ : state) benchmark::DoNotOptimize(service.fetch());
}
BENCHMARK(BM_FirstJournalListAfterSeeding)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_JournalListOf100000Entries(benchmark::State& state) {
    Seeded& service = seeded_service();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = service.fetch();
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_JournalListOf100000Entries)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

void BM_JournalListOf100000EntriesPlainSocket(benchmark::State& state) {
    Seeded& service = seeded_service();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = service.fetch_raw();
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_JournalListOf100000EntriesPlainSocket)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    // The receiving side keeps large blocks in its heap as the stand-in does, so that the figure
    // is the service's answer rather than the first touch of fresh pages for every body.
    ::mallopt(M_MMAP_THRESHOLD, 512 * 1024 * 1024);
    ::mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
