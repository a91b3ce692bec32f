// The answer reader: the same bytes give the same outcome (state, status, cookies kept and
// ignored, body) whether they come in one read, a byte at a time or in reads of the sizes the
// input chooses, with the untaken rest given again as the exchange does; `feed` never takes more
// than it was given, an ended answer never changes its state, the body stays within its limit,
// and every cookie kept passes the cookie rule.
//
// The input: a flags byte (bit 0: the answer is read without its body, bit 1: the connection
// closes after the bytes), the body's limit (0 to 255), the head's limit (16 to 271), the count
// of read sizes (0 to 15) and the sizes themselves (1 to 256 each), then the answer's bytes. The
// limits are small so that every limit is reached.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../unit/feed_in_pieces.hpp"
#include "web/request/answer_reader.hpp"
#include "web/request/cookie_rule.hpp"

namespace {

using kiv::web::request::AnswerReader;

struct Outcome {
    AnswerReader::State state;
    int status;
    std::vector<std::pair<std::string, std::string>> cookies;
    std::vector<std::string> ignored;
    std::string body;

    bool operator==(const Outcome&) const = default;
};

void check(bool holds) {
    if (!holds) std::abort();
}

Outcome read(std::string_view wire, const std::vector<std::size_t>& sizes, bool close,
             AnswerReader::Limits limits, AnswerReader::Reading reading) {
    AnswerReader reader(limits, reading);
    const auto [pending, at] = kiv::test::feed_in_pieces(
        reader, wire, sizes,
        [](std::size_t taken, std::size_t offered) { check(taken <= offered); });
    const AnswerReader::State ended = reader.state();
    if (ended != AnswerReader::State::READING) {
        check(reader.feed(pending + std::string(wire.substr(std::min(at, wire.size())))) == 0);
        reader.closed();
        check(reader.state() == ended);
    } else if (close) {
        reader.closed();
        check(reader.state() != AnswerReader::State::READING);
    }
    std::vector<std::string> ignored;
    for (const auto& cookie : reader.ignored_cookies()) ignored.push_back(cookie.name);
    Outcome outcome{reader.state(), reader.status(), reader.cookies(), std::move(ignored),
                    reader.take_body()};
    // a kept cookie can always be sent back
    for (const auto& [name, value] : outcome.cookies)
        check(kiv::web::request::cookie_refusal(name, value) == nullptr);
    check(outcome.body.size() <= limits.body);
    if (outcome.state == AnswerReader::State::BROKEN ||
        outcome.state == AnswerReader::State::TOO_LARGE)
        check(outcome.body.empty());
    if (reading == AnswerReader::Reading::WITHOUT_BODY) check(outcome.body.empty());
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const bool without_body = (data[0] & 1) != 0;
    const bool close = (data[0] & 2) != 0;
    const AnswerReader::Limits limits{data[1], std::size_t{16} + data[2]};
    const std::size_t count = data[3] % 16;
    if (size < 4 + count) return 0;
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < count; ++i) chosen.push_back(std::size_t{1} + data[4 + i]);
    if (chosen.empty()) chosen.push_back(1);
    const std::string_view wire(reinterpret_cast<const char*>(data) + 4 + count, size - 4 - count);
    const auto reading =
        without_body ? AnswerReader::Reading::WITHOUT_BODY : AnswerReader::Reading::WHOLE;

    const Outcome whole = read(wire, {wire.size() + 1}, close, limits, reading);
    check(read(wire, {1}, close, limits, reading) == whole);
    check(read(wire, chosen, close, limits, reading) == whole);
    return 0;
}
