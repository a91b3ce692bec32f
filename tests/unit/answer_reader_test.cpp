// The reader of every answer: read as RFC 9112 says and refused where it forbids, the body whole
// and in order however the bytes are split, held in one buffer of the announced length, a broken
// or cut answer never taken as whole, and an answer past its limits refused before it is held.
#include "web/request/answer_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "feed_in_pieces.hpp"

namespace {

using kiv::web::request::AnswerReader;

// Feeds `wire` in pieces whose sizes cycle through `steps` (feed_in_pieces.hpp), then the
// connection's close when `close` is set.
AnswerReader read(std::string_view wire, std::vector<std::size_t> steps, bool close = false,
                  AnswerReader::Limits limits = {},
                  AnswerReader::Reading reading = AnswerReader::Reading::WHOLE) {
    // feed_in_pieces reports piece sizes through its callback; here the callback ignores them.
    AnswerReader reader(limits, reading);
    kiv::test::feed_in_pieces(reader, wire, steps, [](std::size_t, std::size_t) {});
    // closed() stands for the peer closing the connection. An answer read to the close only ends
    // with it, and a cut answer only turns BROKEN with it.
    if (close) reader.closed();
    return reader;
}

// A single step is wrapped in a one-element vector, so every piece has that one size.
AnswerReader read(std::string_view wire, std::size_t step, bool close = false,
                  AnswerReader::Limits limits = {},
                  AnswerReader::Reading reading = AnswerReader::Reading::WHOLE) {
    return read(wire, std::vector<std::size_t>{step}, close, limits, reading);
}

// One expected outcome: `close` says whether the connection closes after `wire`, and `status` is 0
// where no status line was accepted.
struct Case {
    const char* what;
    std::string wire;
    bool close;
    AnswerReader::State state;
    int status;
    std::string body;
};

using State = AnswerReader::State;

// Each case fed whole, a byte at a time and in uneven pieces: the same bytes give the same
// outcome however they arrive, and a failed answer holds no body.
void expect_cases(const std::vector<Case>& cases, AnswerReader::Limits limits = {},
                  AnswerReader::Reading reading = AnswerReader::Reading::WHOLE) {
    // The four split patterns are whole, byte by byte, the cycle 3,1,4,1,5,9,2,6 and sevens.
    // Together they place piece boundaries inside the status line, field lines, chunk sizes and
    // CRLFs.
    for (const Case& c : cases) {
        for (const std::vector<std::size_t>& steps :
             {std::vector<std::size_t>{c.wire.size()}, std::vector<std::size_t>{1},
              std::vector<std::size_t>{3, 1, 4, 1, 5, 9, 2, 6}, std::vector<std::size_t>{7}}) {
            AnswerReader reader = read(c.wire, steps, c.close, limits, reading);
            SCOPED_TRACE(std::string(c.what) + ", pieces from " + std::to_string(steps[0]));
            EXPECT_EQ(reader.state(), c.state);
            EXPECT_EQ(reader.status(), c.status);
            // A body is expected only for DONE. The cut-short case received "[1, 2" but must give
            // "".
            EXPECT_EQ(reader.take_body(), c.state == State::DONE ? c.body : "");
        }
    }
}

TEST(AnswerReader, ReadsEveryFramingWhateverThePieces) {
    // The body holds multi-byte UTF-8, so the announced length is its byte count from size(), not
    // its character count.
    const std::string sized_body = "[{\"a\": \"仕訳\"}, {\"b\": 2}]";
    // In the chunked case, hex 5 covers "[1, 2" and hex A (10) covers ", 3, 4, 5]"; the trailer
    // field is read but kept out of the body. A cut answer keeps its status 200 yet turns BROKEN.
    // In the last case the one-byte chunk is followed by "]" instead of CRLF.
    const std::vector<Case> cases = {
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
    expect_cases(cases);
}

// Small limits stand for the real ones: a body of 16 bytes, a head of 64.
TEST(AnswerReader, RefusesWhatPassesItsLimitsBeforeHoldingIt) {
    // With a body limit of 16 and a head limit of 64, each limit gets a case exactly at it and one
    // just past it.
    const AnswerReader::Limits limits{16, 64};
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const std::string chunked = ok + "transfer-encoding: chunked\r\n\r\n";
    const std::string sixteen(16, ' ');
    // Refusal comes from announced sizes before any bytes arrive: length 17 with one body byte,
    // 2^64-1, and 2^64 (too big for 64 bits) all give TOO_LARGE, not BROKEN. Chunks 8 + 8 reach 16
    // exactly, while a following size of 9 is refused on its size line. The interim head is 60
    // bytes and the final head 63, together over 64, so each head is measured alone. A refused
    // head reports status 0; a refused body keeps 200.
    const std::vector<Case> cases = {
        {"a length at the limit", ok + "content-length: 16\r\n\r\n" + sixteen, false,
         AnswerReader::State::DONE, 200, sixteen},
        {"a length past it", ok + "content-length: 17\r\n\r\n[", false,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"a length of 2^64-1", ok + "content-length: 18446744073709551615\r\n\r\n[", false,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"a length past 64 bits", ok + "content-length: 18446744073709551616\r\n\r\n[", false,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"chunks at the limit",
         chunked + "8\r\n" + sixteen.substr(8) + "\r\n8\r\n" + sixteen.substr(8) + "\r\n0\r\n\r\n",
         false, AnswerReader::State::DONE, 200, sixteen},
        {"chunks past it", chunked + "8\r\n" + sixteen.substr(8) + "\r\n9\r\n", false,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"a chunk of 2^64-1", chunked + "ffffffffffffffff\r\n", false,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"a chunk size line without end", chunked + std::string(100, '0'), false,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"a chunk size line past the limit with its end",
         chunked + std::string(100, '0') + "1\r\n \r\n0\r\n\r\n", false,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"a chunk extension past the limit", chunked + "1;" + std::string(100, 'x') + "\r\n", false,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"a trailer without end", chunked + "0\r\n" + std::string(100, 'x'), false,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"a trailer past the limit with its end",
         chunked + "0\r\nx: " + std::string(60, 'a') + "\r\n\r\n", false,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"a trailer at the limit", chunked + "0\r\nx: " + std::string(52, 'a') + "\r\n\r\n", false,
         AnswerReader::State::DONE, 200, ""},
        {"each interim head within the limit",
         "HTTP/1.1 100 Continue\r\nx: " + std::string(30, 'a') + "\r\n\r\n" + ok +
             "x: " + std::string(20, 'a') + "\r\ncontent-length: 1\r\n\r\n]",
         false, AnswerReader::State::DONE, 200, "]"},
        {"a body to the close at the limit", ok + "\r\n" + sixteen, true, AnswerReader::State::DONE,
         200, sixteen},
        {"a body to the close past it", ok + "\r\n" + sixteen + "]", true,
         AnswerReader::State::TOO_LARGE, 200, ""},
        {"a head without end", ok + "x-filler: " + std::string(100, 'a') + "\r\n", false,
         AnswerReader::State::TOO_LARGE, 0, ""},
        {"a head past the limit with its end", ok + "x: " + std::string(60, 'a') + "\r\n\r\n",
         false, AnswerReader::State::TOO_LARGE, 0, ""},
    };
    expect_cases(cases, limits);
}

// A write's answer: its head decides, and nothing after the head is taken, framed or held.
TEST(AnswerReader, ReadForItsHeadAloneEndsWithTheHeadWhateverFollows) {
    // WITHOUT_BODY stops at the final head, so body limits and framing after it never matter:
    // garbled chunks and a body past the limit still give DONE. Framing fields in the head are
    // still checked, though: "1x" and two different lengths give BROKEN. A 204 with a broken
    // length gives DONE because its status allows no body.
    const AnswerReader::Limits limits{16, 64};
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const std::string past(100, ' ');
    const std::vector<Case> cases = {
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
        {"interim answers before it",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\n"
         "link: </a>\r\n\r\n" +
             ok + "content-length: 100\r\n\r\n[",
         false, AnswerReader::State::DONE, 200, ""},
        {"an interim answer alone", "HTTP/1.1 100 Continue\r\n\r\n", true,
         AnswerReader::State::BROKEN, 0, ""},
        {"no content with a broken length", "HTTP/1.1 204 No Content\r\ncontent-length: x\r\n\r\n",
         false, AnswerReader::State::DONE, 204, ""},
        {"two lengths", ok + "content-length: 1\r\ncontent-length: 2\r\n\r\n", false,
         AnswerReader::State::BROKEN, 200, ""},
        {"a broken status line", "HTTP/1.1 2000\r\n\r\n", false, AnswerReader::State::BROKEN, 0,
         ""},
    };
    expect_cases(cases, limits, AnswerReader::Reading::WITHOUT_BODY);
    AnswerReader reader(limits, AnswerReader::Reading::WITHOUT_BODY);
    const std::string head = ok + "content-length: 100\r\n\r\n";
    // feed returns the bytes it consumed. Here that is the head alone, leaving all 100 body bytes
    // unread.
    EXPECT_EQ(reader.feed(head + past), head.size()) << "the body is left to the connection";
}

TEST(AnswerReader, HoldsASizedBodyInOneBufferOfItsLength) {
    // A 1 MiB body, 1048576 bytes, makes any growth-by-copy show in the capacity.
    const std::string body(1 << 20, 'x');
    AnswerReader reader = read(
        "HTTP/1.1 200 OK\r\ncontent-length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
        4096);
    ASSERT_EQ(reader.state(), AnswerReader::State::DONE);
    const std::string taken = reader.take_body();
    EXPECT_EQ(taken, body);
    // Capacity equal to the length shows the buffer was sized once from Content-Length.
    EXPECT_EQ(taken.capacity(), body.size()) << "the body grew (and was copied) as it came";
}

// A body without a length grows as it comes; near the limit its buffer grows to the limit, not
// to a doubling past it (whose copy would hold close to twice the limit).
TEST(AnswerReader, GrowsABodyWithoutALengthNoFurtherThanTheLimit) {
    // The body is exactly the 1000-byte limit; hex 3e8 is 1000, so the chunked form carries it as
    // one chunk.
    const AnswerReader::Limits limits{1000, 64};
    const std::string body(1000, ' ');
    const std::string chunked =
        "HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\n3e8\r\n" + body + "\r\n0\r\n\r\n";
    for (const auto& [what, wire, close] :
         {std::tuple{"to the close", "HTTP/1.1 200 OK\r\n\r\n" + body, true},
          std::tuple{"chunked", chunked, false}}) {
        SCOPED_TRACE(what);
        // Seven-byte pieces make the buffer grow many times before the limit is reached.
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
    // The trailing "HTTP/1.1 200" (12 bytes) belongs to a next answer, so feed stops at the end of
    // this one and leaves it unconsumed.
    EXPECT_EQ(reader.feed(wire), wire.size() - std::string("HTTP/1.1 200").size());
    EXPECT_EQ(reader.state(), AnswerReader::State::DONE);
    using Cookies = std::vector<std::pair<std::string, std::string>>;
    // Either casing of the field name is read. Attributes after ';' are dropped, and white space
    // around name and value is trimmed: " user = 経理 " gives {"user", "経理"}.
    EXPECT_EQ(reader.cookies(), (Cookies{{"session", "ab12"}, {"user", "経理"}}));
    reader.closed();
    EXPECT_EQ(reader.state(), AnswerReader::State::DONE) << "a close after the answer is no fault";
}

// What RFC 9112 and 9110 ask of a client reading an answer, a row per rule.
TEST(AnswerReader, ReadsWhatTheRfcAllowsAndRefusesWhatItForbids) {
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const std::string hello = "content-length: 5\r\n\r\nhello";
    const std::string chunked_hello = "\r\n\r\n5\r\nhello\r\n0\r\n\r\n";
    // Rows worth tracing: lengths "5" and "005, 5" all equal 5, so they pass. "x-notchunked" is
    // not chunked, so the body runs to the close as raw "5\r\n". chunked that is not the final
    // coding also reads to the close. Transfer-Encoding lines join into one case-insensitive list.
    // A folded line joins the field before it, which hides content-length and leaves the body to
    // the close. Field-line syntax errors give status 0, while bad framing values keep 200.
    const std::vector<Case> cases = {
        // interim answers are passed over, whether asked for or not
        {"100 then 200", "HTTP/1.1 100 Continue\r\n\r\n" + ok + hello, false, State::DONE, 200,
         "hello"},
        {"103 with fields, 100, then 200",
         "HTTP/1.1 103 Early Hints\r\nlink: </a>; rel=preload\r\n\r\nHTTP/1.1 100 \r\n\r\n" + ok +
             hello,
         false, State::DONE, 200, "hello"},
        {"an interim answer framed as if it had a body",
         "HTTP/1.1 102 Processing\r\ncontent-length: 5\r\n\r\n" + ok + hello, false, State::DONE,
         200, "hello"},
        {"a switch of protocols never asked for", "HTTP/1.1 101 Switching\r\n\r\n" + ok + hello,
         false, State::BROKEN, 0, ""},
        // the status decides first: no body whatever the framing fields say
        {"304 announcing a length", "HTTP/1.1 304 Not Modified\r\ncontent-length: 5\r\n\r\n", false,
         State::DONE, 304, ""},
        {"204 announcing chunks", "HTTP/1.1 204 No Content\r\ntransfer-encoding: chunked\r\n\r\n",
         false, State::DONE, 204, ""},
        // Content-Length
        {"equal lengths repeated", ok + "content-length: 5\r\ncontent-length: 005, 5\r\n" + hello,
         false, State::DONE, 200, "hello"},
        {"different lengths", ok + "content-length: 5\r\ncontent-length: 2\r\n\r\nhello", false,
         State::BROKEN, 200, ""},
        {"a signed length", ok + "content-length: +5\r\n\r\nhello", false, State::BROKEN, 200, ""},
        {"a negative length", ok + "content-length: -1\r\n\r\nhello", false, State::BROKEN, 200,
         ""},
        {"a hexadecimal length", ok + "content-length: 0x5\r\n\r\nhello", false, State::BROKEN, 200,
         ""},
        {"an empty length", ok + "content-length: \r\n\r\nhello", false, State::BROKEN, 200, ""},
        {"a length list with a hole", ok + "content-length: 5,,5\r\n\r\nhello", false,
         State::BROKEN, 200, ""},
        // Transfer-Encoding: one list over all its lines, tokens compared whole
        {"a coding that only contains the word",
         ok + "transfer-encoding: x-notchunked\r\n\r\n5\r\n", true, State::DONE, 200, "5\r\n"},
        {"chunked, then another coding: to the close",
         ok + "transfer-encoding: chunked, gzip\r\n\r\n5\r\nhello", true, State::DONE, 200,
         "5\r\nhello"},
        {"chunked as the final coding on a second line",
         ok + "Transfer-Encoding: gzip\r\nTransfer-Encoding: , Chunked" + chunked_hello, false,
         State::DONE, 200, "hello"},
        {"chunked over a length",
         ok + "content-length: 2\r\ntransfer-encoding: chunked" + chunked_hello, false, State::DONE,
         200, "hello"},
        {"a coding that is no token", ok + "transfer-encoding: chun ked\r\n\r\n", false,
         State::BROKEN, 200, ""},
        {"an empty coding list", ok + "transfer-encoding: ,\r\n\r\n", false, State::BROKEN, 200,
         ""},
        {"chunks in an HTTP/1.0 answer",
         "HTTP/1.0 200 OK\r\ntransfer-encoding: chunked" + chunked_hello, false, State::BROKEN, 200,
         ""},
        {"an HTTP/1.0 answer to the close", "HTTP/1.0 200 OK\r\n\r\nhello", true, State::DONE, 200,
         "hello"},
        // the status line
        {"no reason phrase", "HTTP/1.1 200\r\n" + hello, false, State::DONE, 200, "hello"},
        {"an empty reason phrase", "HTTP/1.1 200 \r\n" + hello, false, State::DONE, 200, "hello"},
        {"four digits", "HTTP/1.1 2000 OK\r\n" + hello, false, State::BROKEN, 0, ""},
        {"no space after the code", "HTTP/1.1 200OK\r\n" + hello, false, State::BROKEN, 0, ""},
        {"HTTP/2", "HTTP/2 200 OK\r\n" + hello, false, State::BROKEN, 0, ""},
        {"two spaces before the code", "HTTP/1.1  200 OK\r\n" + hello, false, State::BROKEN, 0, ""},
        {"a code below 100", "HTTP/1.1 099 Early\r\n" + hello, false, State::BROKEN, 0, ""},
        {"a code above 599", "HTTP/1.1 600 Late\r\n" + hello, false, State::BROKEN, 0, ""},
        {"a NUL in the reason", std::string("HTTP/1.1 200 O\0K\r\n", 18) + hello, false,
         State::BROKEN, 0, ""},
        // field lines
        {"a folded line is part of the field before it",
         ok + "x-a: 1\r\n content-length: 2\r\n\r\nhello", true, State::DONE, 200, "hello"},
        {"a fold before the first field", ok + " x-a: 1\r\n" + hello, false, State::BROKEN, 0, ""},
        {"white space before a colon", ok + "content-length : 5\r\n\r\nhello", false, State::BROKEN,
         0, ""},
        {"a line without a colon", ok + "content-length 5\r\n\r\nhello", false, State::BROKEN, 0,
         ""},
        {"a bare LF in a value", ok + "x-a: 1\n2\r\n" + hello, false, State::BROKEN, 0, ""},
        {"a bare CR in a value", ok + "x-a: 1\r2\r\n" + hello, false, State::BROKEN, 0, ""},
        {"a NUL in a value",
         ok +
             std::string("x-a: 1\0"
                         "2\r\n",
                         9) +
             hello,
         false, State::BROKEN, 0, ""},
        // chunk lines and trailers
        {"white space before an extension",
         ok + "transfer-encoding: chunked\r\n\r\n5 ;a=\"b c\"\r\n"
              "hello\r\n0\r\n\r\n",
         false, State::DONE, 200, "hello"},
        {"white space after a chunk size",
         ok + "transfer-encoding: chunked\r\n\r\n5 \r\nhello\r\n0\r\n\r\n", false, State::BROKEN,
         200, ""},
        {"a chunk line with a NUL",
         ok + "transfer-encoding: chunked\r\n\r\n5;" + std::string(1, '\0') +
             "\r\nhello\r\n0\r\n\r\n",
         false, State::BROKEN, 200, ""},
        {"a trailer line that is no field",
         ok + "transfer-encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\nnot a field\r\n\r\n", false,
         State::BROKEN, 200, ""},
    };
    expect_cases(cases);
    // The same rules in WITHOUT_BODY mode: a 103 is still passed over, and conflicting lengths
    // still break the answer. {} keeps the default limits.
    expect_cases({{"a write answered 103 then 200",
                   "HTTP/1.1 103 Early Hints\r\nlink: </a>\r\n\r\n" + ok + hello, false,
                   State::DONE, 200, ""},
                  {"a write answered with two lengths",
                   ok + "content-length: 5\r\ncontent-length: 2\r\n\r\nhello", false, State::BROKEN,
                   200, ""}},
                 {}, AnswerReader::Reading::WITHOUT_BODY);
}

// Cookies come from the final answer's well-formed set-cookie fields alone: a cookie line that
// could smuggle a CR, LF or NUL into a later request breaks the answer instead. A cookie that a
// strict service would refuse when it comes back (a name that is no token, a control byte, more
// than 4096 bytes) is set aside with its name, and the answer is read as usual.
TEST(AnswerReader, KeepsTheFinalAnswersCookiesThatCanBeSentBack) {
    using Cookies = std::vector<std::pair<std::string, std::string>>;
    using Names = std::vector<std::string>;
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const std::string end = "content-length: 2\r\n\r\n[]";
    const std::string session = "set-cookie: session=s1; Path=/\r\n";
    // Builds a set-cookie line whose name is `name` bytes of 'n' and whose value is `value` bytes
    // of 'v'; 96 + 4000 is 4096 exactly.
    const auto sized = [](std::size_t name, std::size_t value) {
        return "set-cookie: " + std::string(name, 'n') + "=" + std::string(value, 'v') + "\r\n";
    };
    // `ignored` lists the names set aside in the order met, the empty name included.
    const struct {
        const char* what;
        std::string wire;
        State state;
        Cookies cookies;
        Names ignored;
    } cases[] = {
        {"an interim answer's cookie is not the final one's",
         "HTTP/1.1 103 Early Hints\r\nset-cookie: early=1\r\n\r\n" + ok + "set-cookie: s=2\r\n" +
             end,
         State::DONE, Cookies{{"s", "2"}}, Names{}},
        {"a folded cookie, joined by one space", ok + "set-cookie: s=a\r\n\t b; Path=/\r\n" + end,
         State::DONE, Cookies{{"s", "a b"}}, Names{}},
        {"without a name or '='", ok + "set-cookie: =1\r\nset-cookie: flag\r\n" + end, State::DONE,
         Cookies{}, Names{"", "flag"}},
        {"control bytes in a value",
         ok + session + "set-cookie: probe=a\x01z\x7fq; Path=/\r\n" + end, State::DONE,
         Cookies{{"session", "s1"}}, Names{"probe"}},
        {"control bytes in the session's value, after a good one",
         ok + session + "set-cookie: session=x\x1by\r\n" + end, State::DONE,
         Cookies{{"session", "s1"}}, Names{"session"}},
        {"a control byte in a name", ok + "set-cookie: sess\x01ion=s2\r\n" + session + end,
         State::DONE, Cookies{{"session", "s1"}}, Names{"sess\x01ion"}},
        {"a name that is no token",
         ok + "set-cookie: a b=1\r\nset-cookie: (c)=2\r\nset-cookie: \"q\"=3\r\n" + end,
         State::DONE, Cookies{}, Names{"a b", "(c)", "\"q\""}},
        {"a tab inside a value, which a field may hold", ok + "set-cookie: s=a\tb\r\n" + end,
         State::DONE, Cookies{{"s", "a\tb"}}, Names{}},
        {"name and value of 4096 bytes", ok + sized(96, 4000) + end, State::DONE,
         Cookies{{std::string(96, 'n'), std::string(4000, 'v')}}, Names{}},
        {"name and value of 4097 bytes", ok + sized(96, 4001) + session + end, State::DONE,
         Cookies{{"session", "s1"}}, Names{std::string(96, 'n')}},
        {"a cookie of 20 KB", ok + sized(3, 20000) + session + end, State::DONE,
         Cookies{{"session", "s1"}}, Names{"nnn"}},
        {"a bare CR", ok + "set-cookie: s=a\rb\r\n" + end, State::BROKEN, Cookies{}, Names{}},
        {"a NUL", ok + std::string("set-cookie: s=a\0b\r\n", 19) + end, State::BROKEN, Cookies{},
         Names{}},
    };
    for (const auto& c : cases) {
        for (const std::vector<std::size_t>& steps :
             {std::vector<std::size_t>{c.wire.size()}, std::vector<std::size_t>{1},
              std::vector<std::size_t>{3, 1, 4, 1, 5, 9, 2, 6}}) {
            SCOPED_TRACE(std::string(c.what) + ", pieces from " + std::to_string(steps[0]));
            AnswerReader reader = read(c.wire, steps);
            EXPECT_EQ(reader.state(), c.state);
            EXPECT_EQ(reader.cookies(), c.cookies);
            Names ignored;
            // Only names are compared; the rest of a set-aside cookie is not checked here.
            for (const auto& cookie : reader.ignored_cookies()) ignored.push_back(cookie.name);
            EXPECT_EQ(ignored, c.ignored);
            // Setting a cookie aside never changes how the body is read.
            EXPECT_EQ(reader.take_body(), c.state == State::DONE ? "[]" : "") << "read as usual";
        }
    }
}

// An answer once ended takes nothing more and keeps its state, and a long body in small chunks
// is read chunk by chunk (each chunk's line searched within the line alone).
TEST(AnswerReader, EndsOnceAndReadsSmallChunksOfALongBody) {
    std::string wire = "HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\n";
    std::string body;
    // 4096 chunks of hex 10 (16) bytes, each with its own extension, make a 64 KiB body. Searching
    // for each chunk's line end over the whole input would be slow here.
    for (int i = 0; i < 4096; ++i) {
        const std::string chunk = "0123456789abcdef";
        wire += "10;n=" + std::to_string(i) + "\r\n" + chunk + "\r\n";
        body += chunk;
    }
    wire += "0\r\n\r\n";
    AnswerReader reader;
    // The trailing partial status line is left unconsumed, as with a sized answer.
    EXPECT_EQ(reader.feed(wire + "HTTP/1.1 200"), wire.size());
    ASSERT_EQ(reader.state(), State::DONE);
    // Once DONE, feed takes no bytes at all, even a complete new answer.
    EXPECT_EQ(reader.feed("HTTP/1.1 200 OK\r\n\r\n"), 0u);
    reader.closed();
    EXPECT_EQ(reader.state(), State::DONE);
    EXPECT_EQ(reader.take_body(), body);

    // "hello" is 5 bytes against a body limit of 4 and has no length, so it is refused as it
    // arrives, before any close. The close that follows leaves TOO_LARGE in place.
    AnswerReader refused(AnswerReader::Limits{4, 64});
    refused.feed("HTTP/1.1 200 OK\r\n\r\nhello");
    ASSERT_EQ(refused.state(), State::TOO_LARGE);
    refused.closed();
    EXPECT_EQ(refused.state(), State::TOO_LARGE);
}

}  // namespace
