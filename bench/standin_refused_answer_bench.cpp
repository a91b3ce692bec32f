// What a list answer of 1 GB costs the client while it is refused, in each framing: the stand-in
// streams it (an announced length, chunks, or a body that runs to the close) and the list reader
// refuses it at its limit. The counter "peak_MB" is the process's peak resident memory during the
// answer over what was resident before it (the peak is reset first).
//
// Then the same list refused ten times in a row, five answers of 300 MB to the close and five
// chunked: an exchange lets go of what it read when it ends, so the peak stays near one limit's
// worth however many come. "left_MB" is what is still resident after the last one over what was
// before the first (the allocator's share in it: what it keeps of the freed buffers).
// Run it alone on the fixed ports (through the isolated runner when other runs share them).
#include <benchmark/benchmark.h>
#include <drogon/HttpAppFramework.h>
#include <drogon/HttpClient.h>
#include <drogon/utils/coroutine.h>
#include <trantor/net/EventLoopThread.h>

#include <fstream>
#include <future>
#include <stdexcept>
#include <string>

#include "config/request.hpp"
#include "standin_process.hpp"
#include "web/request/exchange.hpp"

namespace {

constexpr std::uint64_t answer_bytes = std::uint64_t{1} << 30;

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double status_mb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    throw std::runtime_error("no " + key);
}

void reset_peak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Service {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    trantor::EventLoopThread loop;
    drogon::HttpClientPtr control;

    Service() {
        loop.run();
        control = drogon::HttpClient::newHttpClient("http://127.0.0.1:5555", loop.getLoop());
    }

    void next_answer(const std::string& framing, std::uint64_t bytes = answer_bytes) {
        auto request = drogon::HttpRequest::newHttpRequest();
        request->setMethod(drogon::Post);
        request->setPath("/__control/next");
        request->setBody("{\"path\": \"/account_items/json\", \"raw\": {\"framing\": \"" + framing +
                         "\", \"bytes\": " + std::to_string(bytes) + "}}");
        auto [result, response] = control->sendRequest(request, 10.0);
        if (result != drogon::ReqResult::Ok || response->statusCode() != drogon::k200OK)
            throw std::runtime_error("control refused");
    }

    // The list reader's GET on the loop; true when the answer was refused.
    bool refused() {
        std::promise<bool> outcome;
        auto request = drogon::HttpRequest::newHttpRequest();
        trantor::EventLoop* on = loop.getLoop();
        on->queueInLoop([on, request, &outcome] {
            drogon::async_run([on, request, &outcome]() -> drogon::Task<void> {
                auto exchange = kiv::web::request::exchange(
                    on, "127.0.0.1", 5555, request, drogon::Get, "/account_items/json?year=2025",
                    {}, kiv::web::request::AnswerReader::Reading::WHOLE,
                    kiv::config::request::timeout_seconds);
                try {
                    co_await exchange;
                    outcome.set_value(false);
                } catch (const drogon::HttpException&) {
                    outcome.set_value(true);
                }
            });
        });
        return outcome.get_future().get();
    }
};

Service& service() {
    static Service instance;
    return instance;
}

void BM_RefusedAnswerOf1GB(benchmark::State& state, const std::string& framing) {
    Service& s = service();
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.next_answer(framing);
        const double before = status_mb("VmRSS");
        reset_peak();
        state.ResumeTiming();
        if (!s.refused()) state.SkipWithError("the answer was taken");
        peak = std::max(peak, status_mb("VmHWM") - before);
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK_CAPTURE(BM_RefusedAnswerOf1GB, announced_length, std::string("sized"))
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefusedAnswerOf1GB, chunked, std::string("chunked"))
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefusedAnswerOf1GB, to_the_close, std::string("close"))
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_TenRefusedAnswersOf300MBInARow(benchmark::State& state) {
    constexpr std::uint64_t bytes = std::uint64_t{300} * 1000 * 1000;
    Service& s = service();
    double peak = 0;
    double left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = status_mb("VmRSS");
        reset_peak();
        state.ResumeTiming();
        for (const char* framing : {"close", "chunked"}) {
            for (int answer = 0; answer < 5; ++answer) {
                state.PauseTiming();
                s.next_answer(framing, bytes);
                state.ResumeTiming();
                if (!s.refused()) state.SkipWithError("the answer was taken");
            }
        }
        peak = std::max(peak, status_mb("VmHWM") - before);
        left = std::max(left, status_mb("VmRSS") - before);
    }
    state.counters["peak_MB"] = peak;
    state.counters["left_MB"] = left;
}
BENCHMARK(BM_TenRefusedAnswersOf300MBInARow)
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
