// The answer reader over a year's journal list (48 MB), as the exchange feeds it: reads of up to
// 1 MiB, the untaken rest given again. A chunked answer is timed in chunks of 16 bytes, 4 KiB
// and 64 KiB, beside the same body announced by its length: small chunks cost each chunk's line,
// never a search of the rest of the read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "web/request/answer_reader.hpp"

namespace {

using kiv::web::request::AnswerReader;

constexpr std::size_t body_bytes = std::size_t{48} << 20;
constexpr std::size_t read_bytes = std::size_t{1} << 20;

std::string body() {
    std::string text(body_bytes, ' ');
    for (std::size_t at = 0; at < text.size(); ++at) text[at] = "[{\"code\": 1},\n"[at % 14];
    return text;
}

std::string chunked_answer(std::size_t chunk) {
    const std::string content = body();
    std::string wire = "HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\n";
    wire.reserve(content.size() + content.size() / chunk * 12 + 64);
    char size_line[32];
    for (std::size_t at = 0; at < content.size(); at += chunk) {
        const std::size_t length = std::min(chunk, content.size() - at);
        std::snprintf(size_line, sizeof size_line, "%zx\r\n", length);
        wire += size_line;
        wire.append(content, at, length);
        wire += "\r\n";
    }
    return wire + "0\r\n\r\n";
}

std::string sized_answer() {
    return "HTTP/1.1 200 OK\r\ncontent-length: " + std::to_string(body_bytes) + "\r\n\r\n" + body();
}

// As the exchange's connection does: each read appends up to 1 MiB behind what was left.
void read_answer(benchmark::State& state, const std::string& wire) {
    for (auto _ : state) {
        AnswerReader reader;
        std::string_view pending;
        std::size_t at = 0;
        while (reader.state() == AnswerReader::State::READING && at < wire.size()) {
            const std::size_t end = std::min(wire.size(), at + read_bytes);
            pending = std::string_view(wire).substr(at - pending.size(), end - at + pending.size());
            at = end;
            pending.remove_prefix(reader.feed(pending));
        }
        if (reader.state() != AnswerReader::State::DONE) state.SkipWithError("answer not read");
        benchmark::DoNotOptimize(reader.take_body());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body_bytes));
}

void BM_ChunkedAnswer(benchmark::State& state) {
    const std::string wire = chunked_answer(static_cast<std::size_t>(state.range(0)));
    read_answer(state, wire);
}
BENCHMARK(BM_ChunkedAnswer)->Arg(16)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);

void BM_SizedAnswer(benchmark::State& state) {
    const std::string wire = sized_answer();
    read_answer(state, wire);
}
BENCHMARK(BM_SizedAnswer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
