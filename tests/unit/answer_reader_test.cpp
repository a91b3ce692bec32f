// The reader of an export's answer: the body whole and in order however the bytes are split,
// held in one buffer of the announced length, a broken or cut answer never taken as whole, and
// an answer past its limits refused before it is held.
#include "web/request/answer_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>

namespace {

using kiv::web::request::AnswerReader;

// Feeds `wire` in pieces of `step` bytes, keeping what the reader left as a buffer would, then
// the connection's close when `close` is set.
AnswerReader read(std::string_view wire, std::size_t step, bool close = false,
                  AnswerReader::Limits limits = {},
                  AnswerReader::Reading reading = AnswerReader::Reading::WHOLE) {
    AnswerReader reader(limits, reading);
    std::string pending;
    for (std::size_t at = 0; at < wire.size() && reader.state() == AnswerReader::State::READING;
         at += step) {
        pending.append(wire.substr(at, step));
        pending.erase(0, reader.feed(pending));
    }
    if (close) reader.closed();
    return reader;
}

struct Case {
    const char* what;
    std::string wire;
    bool close;
    AnswerReader::State state;
    int status;
    std::string body;
};

TEST(AnswerReader, ReadsEveryFramingWhateverThePieces) {
    const std::string sized_body = "[{\"a\": \"仕訳\"}, {\"b\": 2}]";
    const Case cases[] = {
        {"sized",
         "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(sized_body.size()) +
             "\r\nContent-Type: application/json\r\n\r\n" + sized_body,
         false, AnswerReader::State::DONE, 200, sized_body},
        {"chunked, with an extension and a trailer",
         "HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\n5;x=1\r\n[1, 2\r\nA\r\n, 3, 4, "
         "5]\r\n"
         "0\r\nx-after: 1\r\n\r\n",
         false, AnswerReader::State::DONE, 200, "[1, 2, 3, 4, 5]"},
        {"until the close", "HTTP/1.1 200 OK\r\n\r\n[1]", true, AnswerReader::State::DONE, 200,
         "[1]"},
        {"a status other than 200, its body read",
         "HTTP/1.1 500 Internal\r\ncontent-length: 4\r\n\r\nfail", false, AnswerReader::State::DONE,
         500, "fail"},
        {"no content", "HTTP/1.1 204 No Content\r\n\r\n", false, AnswerReader::State::DONE, 204,
         ""},
        {"cut short", "HTTP/1.1 200 OK\r\ncontent-length: 10\r\n\r\n[1, 2", true,
         AnswerReader::State::BROKEN, 200, ""},
        {"closed before the head", "HTTP/1.1 200", true, AnswerReader::State::BROKEN, 0, ""},
        {"not an answer", "SSH-2.0-x\r\n\r\n", false, AnswerReader::State::BROKEN, 0, ""},
        {"a length that is no number", "HTTP/1.1 200 OK\r\ncontent-length: 1x\r\n\r\n1", false,
         AnswerReader::State::BROKEN, 200, ""},
        {"a chunk size that is no number",
         "HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\nzz\r\n", false,
         AnswerReader::State::BROKEN, 200, ""},
        {"a chunk without its line end",
         "HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\n1\r\n[]\r\n", false,
         AnswerReader::State::BROKEN, 200, ""},
    };
    for (const Case& c : cases) {
        for (std::size_t step : {std::size_t{1}, std::size_t{7}, c.wire.size()}) {
            AnswerReader reader = read(c.wire, step, c.close);
            SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(step));
            EXPECT_EQ(reader.state(), c.state);
            EXPECT_EQ(reader.status(), c.status);
            if (c.state == AnswerReader::State::DONE) {
                EXPECT_EQ(reader.take_body(), c.body);
            }
        }
    }
}

// Small limits stand for the real ones: a body of 16 bytes, a head of 64.
TEST(AnswerReader, RefusesWhatPassesItsLimitsBeforeHoldingIt) {
    const AnswerReader::Limits limits{16, 64};
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const std::string chunked = ok + "transfer-encoding: chunked\r\n\r\n";
    const std::string sixteen(16, ' ');
    const Case cases[] = {
        {"a length at the limit", ok + "content-length: 16\r\n\r\n" + sixteen, false,
         AnswerReader::State::DONE, 200, sixteen},
        {"a length past it", ok + "content-length: 17\r\n\r\n[", false,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"a length of 2^64-1", ok + "content-length: 18446744073709551615\r\n\r\n[", false,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"a length past 64 bits", ok + "content-length: 18446744073709551616\r\n\r\n[", false,
         AnswerReader::State::BROKEN, 200, ""},
        {"chunks at the limit",
         chunked + "8\r\n" + sixteen.substr(8) + "\r\n8\r\n" + sixteen.substr(8) + "\r\n0\r\n\r\n",
         false, AnswerReader::State::DONE, 200, sixteen},
        {"chunks past it", chunked + "8\r\n" + sixteen.substr(8) + "\r\n9\r\n", false,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"a chunk of 2^64-1", chunked + "ffffffffffffffff\r\n", false,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"a chunk size line without end", chunked + std::string(100, '0'), false,
         AnswerReader::State::BROKEN, 200, ""},
        {"a trailer without end", chunked + "0\r\n" + std::string(100, 'x'), false,
         AnswerReader::State::BROKEN, 200, ""},
        {"a body to the close at the limit", ok + "\r\n" + sixteen, true, AnswerReader::State::DONE,
         200, sixteen},
        {"a body to the close past it", ok + "\r\n" + sixteen + "]", true,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"a head without end", ok + "x-filler: " + std::string(100, 'a') + "\r\n", false,
         AnswerReader::State::TOO_LARGE, 0, ""},
        {"a head past the limit with its end", ok + "x: " + std::string(60, 'a') + "\r\n\r\n",
         false, AnswerReader::State::TOO_LARGE, 0, ""},
    };
    for (const Case& c : cases) {
        for (std::size_t step : {std::size_t{1}, std::size_t{5}, c.wire.size()}) {
            AnswerReader reader = read(c.wire, step, c.close, limits);
            SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(step));
            EXPECT_EQ(reader.state(), c.state);
            EXPECT_EQ(reader.status(), c.status);
            if (c.state == AnswerReader::State::DONE) {
                EXPECT_EQ(reader.take_body(), c.body);
            }
        }
    }
}

// A write's answer: its head decides, and nothing after the head is taken, framed or held.
TEST(AnswerReader, ReadForItsHeadAloneEndsWithTheHeadWhateverFollows) {
    const AnswerReader::Limits limits{16, 64};
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const std::string past(100, ' ');
    const Case cases[] = {
        {"a length past the limit", ok + "content-length: 18446744073709551615\r\n\r\n[", false,
         AnswerReader::State::DONE, 200, ""},
        {"chunks past the limit", ok + "transfer-encoding: chunked\r\n\r\n64\r\n" + past, false,
         AnswerReader::State::DONE, 200, ""},
        {"garbled chunks", ok + "transfer-encoding: chunked\r\n\r\nzz\r\n[]\r\n", true,
         AnswerReader::State::DONE, 200, ""},
        {"a body to the close past the limit", ok + "\r\n" + past, false, AnswerReader::State::DONE,
         200, ""},
        {"a refusal with its body", "HTTP/1.1 409 Conflict\r\ncontent-length: 4\r\n\r\nfail", false,
         AnswerReader::State::DONE, 409, ""},
        {"a length that is no number", ok + "content-length: 1x\r\n\r\n1", false,
         AnswerReader::State::BROKEN, 200, ""},
        {"not an answer", "SSH-2.0-x\r\n\r\n", false, AnswerReader::State::BROKEN, 0, ""},
        {"closed before the head", ok, true, AnswerReader::State::BROKEN, 0, ""},
        {"a head without end", ok + "x-filler: " + past + "\r\n", false,
         AnswerReader::State::TOO_LARGE, 0, ""},
    };
    for (const Case& c : cases) {
        for (std::size_t step : {std::size_t{1}, std::size_t{5}, c.wire.size()}) {
            AnswerReader reader =
                read(c.wire, step, c.close, limits, AnswerReader::Reading::WITHOUT_BODY);
            SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(step));
            EXPECT_EQ(reader.state(), c.state);
            EXPECT_EQ(reader.status(), c.status);
            if (c.state == AnswerReader::State::DONE) {
                EXPECT_EQ(reader.take_body(), c.body);
            }
        }
    }
    AnswerReader reader(limits, AnswerReader::Reading::WITHOUT_BODY);
    const std::string head = ok + "content-length: 100\r\n\r\n";
    EXPECT_EQ(reader.feed(head + past), head.size()) << "the body is left to the connection";
}

TEST(AnswerReader, HoldsASizedBodyInOneBufferOfItsLength) {
    const std::string body(1 << 20, 'x');
    AnswerReader reader = read(
        "HTTP/1.1 200 OK\r\ncontent-length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
        4096);
    ASSERT_EQ(reader.state(), AnswerReader::State::DONE);
    const std::string taken = reader.take_body();
    EXPECT_EQ(taken, body);
    EXPECT_EQ(taken.capacity(), body.size()) << "the body grew (and was copied) as it came";
}

// A body without a length grows as it comes; near the limit its buffer grows to the limit, not
// to a doubling past it (whose copy would hold close to twice the limit).
TEST(AnswerReader, GrowsABodyWithoutALengthNoFurtherThanTheLimit) {
    const AnswerReader::Limits limits{1000, 64};
    const std::string body(1000, ' ');
    const std::string chunked =
        "HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\n3e8\r\n" + body + "\r\n0\r\n\r\n";
    for (const auto& [what, wire, close] :
         {std::tuple{"to the close", "HTTP/1.1 200 OK\r\n\r\n" + body, true},
          std::tuple{"chunked", chunked, false}}) {
        SCOPED_TRACE(what);
        AnswerReader reader = read(wire, 7, close, limits);
        ASSERT_EQ(reader.state(), AnswerReader::State::DONE);
        const std::string taken = reader.take_body();
        EXPECT_EQ(taken, body);
        EXPECT_LE(taken.capacity(), limits.body);
    }
}

TEST(AnswerReader, StopsAtTheEndOfTheAnswerAndKeepsItsCookies) {
    AnswerReader reader;
    const std::string wire =
        "HTTP/1.1 200 OK\r\nSet-Cookie: session=ab12; Path=/; HttpOnly\r\n"
        "set-cookie:  user = 経理 \r\nContent-Length: 2\r\n\r\n[]HTTP/1.1 200";
    EXPECT_EQ(reader.feed(wire), wire.size() - std::string("HTTP/1.1 200").size());
    EXPECT_EQ(reader.state(), AnswerReader::State::DONE);
    using Cookies = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(reader.cookies(), (Cookies{{"session", "ab12"}, {"user", "経理"}}));
    reader.closed();
    EXPECT_EQ(reader.state(), AnswerReader::State::DONE) << "a close after the answer is no fault";
}

}  // namespace
