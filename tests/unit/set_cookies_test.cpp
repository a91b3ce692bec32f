// The one way a cookie reaches a service's request object: only cookies that can be sent back
// are kept, no new name past fifty and no cookie that would make the cookie line too long for a
// strict service, a known name is replaced (measured in its old value's place), each cookie
// ignored is one line on standard error that names it without its value, and what is kept is
// decided in the order of the answer's set-cookie fields, so the same answers always keep the
// same cookies.
#include "web/io_loop/set_cookies.hpp"

#include <drogon/HttpRequest.h>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "config/request.hpp"
#include "cout_capture.hpp"
#include "web/request/answer_reader.hpp"

namespace {

using kiv::web::request::AnswerCookies;
using kiv::web::request::AnswerReader;
using KeptCookies = std::map<std::string, std::string>;

std::size_t lines_in(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) count += c == '\n';
    return count;
}

// The cookies of a 200 answer as the exchange's reader hands them over: in the order the
// set-cookie fields came on the wire.
AnswerCookies cookies_on_the_wire(const AnswerCookies& fields) {
    std::string wire = "HTTP/1.1 200 OK\r\n";
    for (const auto& [name, value] : fields) wire += "set-cookie: " + name + "=" + value + "\r\n";
    wire += "content-length: 2\r\n\r\n[]";
    AnswerReader reader(AnswerReader::Limits{}, AnswerReader::Reading::WHOLE);
    reader.feed(wire);
    EXPECT_EQ(reader.state(), AnswerReader::State::DONE);
    return reader.cookies();
}

KeptCookies kept_on(const drogon::HttpRequest& request) {
    return KeptCookies(request.cookies().begin(), request.cookies().end());
}

// A cookie whose name and value make `bytes` together.
std::pair<std::string, std::string> wide(const std::string& name, std::size_t bytes) {
    return {name, std::string(bytes - name.size(), 'v')};
}

AnswerCookies numbered(const std::string& prefix, int count) {
    AnswerCookies cookies;
    for (int i = 0; i < count; ++i) cookies.emplace_back(prefix + std::to_string(i), "1");
    return cookies;
}

struct KeepCase {
    const char* what;
    AnswerCookies kept_before;
    AnswerCookies answer;
    // the names kept afterwards with their values' lengths, and the names ignored
    std::map<std::string, std::size_t> kept;
    std::vector<std::string> ignored;
    std::string why;
};

TEST(SetCookies, KeepsInTheAnswersOrderWithinTheCookieLine) {
    AnswerCookies fifty_nine = numbered("c", 59);
    AnswerCookies session_first{{"session", "s1"}};
    session_first.insert(session_first.end(), fifty_nine.begin(), fifty_nine.end());
    std::map<std::string, std::size_t> session_and_49{{"session", 2}};
    std::vector<std::string> last_ten;
    for (int i = 0; i < 59; ++i) {
        if (i < 49)
            session_and_49["c" + std::to_string(i)] = 1;
        else
            last_ten.push_back("c" + std::to_string(i));
    }
    const std::string too_long = "the cookie line would exceed 8000 bytes";

    const KeepCase cases[] = {
        {"five cookies of 3,995 bytes after the session's",
         {},
         {{"session", "s1"},
          wide("w1", 3995),
          wide("w2", 3995),
          wide("w3", 3995),
          wide("w4", 3995),
          wide("w5", 3995)},
         {{"session", 2}, {"w1", 3993}},
         {"w2", "w3", "w4", "w5"},
         too_long},
        {"two that fit, the third past the line",
         {},
         {wide("a1", 3990), wide("a2", 3990), wide("a3", 10)},
         {{"a1", 3988}, {"a2", 3988}},
         {"a3"},
         too_long},
        {"a new value for a kept name, measured in the old one's place",
         {wide("w1", 3995), wide("w2", 3000)},
         {wide("w1", 3995), wide("w2", 3995)},
         {{"w1", 3993}, {"w2", 2998}},
         {"w2"},
         too_long},
        {"59 new names beside a kept session",
         {{"session", "s1"}},
         fifty_nine,
         session_and_49,
         last_ten,
         "50 cookies are kept already"},
        {"the session first among 60 new names",
         {},
         session_first,
         session_and_49,
         last_ten,
         "50 cookies are kept already"},
    };
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(c.what);
        // twice over, on fresh objects: the outcome is the answer's, not a map's order
        for (int run = 0; run < 2; ++run) {
            const auto request = drogon::HttpRequest::newHttpRequest();
            for (const auto& [name, value] : c.kept_before) request->addCookie(name, value);
            kiv::test::StreamCapture captured(std::cerr);
            kiv::web::set_cookies(*request, cookies_on_the_wire(c.answer));
            const std::string log = captured.out.str();

            std::map<std::string, std::size_t> kept;
            for (const auto& [name, value] : kept_on(*request)) kept[name] = value.size();
            EXPECT_EQ(kept, c.kept);
            EXPECT_LE(kiv::web::cookie_line_bytes(*request),
                      kiv::config::request::max_cookie_line_bytes);
            EXPECT_EQ(lines_in(log), c.ignored.size()) << log;
            for (const std::string& name : c.ignored)
                EXPECT_NE(log.find("\"" + name + "\" ignored: " + c.why), std::string::npos) << log;
        }
    }
}

TEST(SetCookies, KeepsOnlyWhatCanBeSentBackAndAKnownNameIsReplacedAtFifty) {
    const auto request = drogon::HttpRequest::newHttpRequest();
    for (int i = 0; i < 49; ++i) request->addCookie("c" + std::to_string(i), "v");
    kiv::web::set_cookies(*request, {{"session", "s1"}});
    ASSERT_EQ(request->cookies().size(), 50u);

    kiv::test::StreamCapture captured(std::cerr);
    kiv::web::set_cookies(
        *request,
        {{"session", "s2"}, {"late", "1"}, {"pro\x01ke", "secret-value"}, {"c0", "a\x7fz"}});
    const std::string log = captured.out.str();

    EXPECT_EQ(request->cookies().size(), 50u);
    EXPECT_EQ(request->getCookie("session"), "s2") << "a known name is replaced at fifty too";
    EXPECT_EQ(request->getCookie("c0"), "v") << "a bad value leaves the kept one";
    EXPECT_EQ(request->cookies().count("late"), 0u);
    EXPECT_EQ(request->cookies().count("pro\x01ke"), 0u);

    EXPECT_EQ(lines_in(log), 3u) << log;
    EXPECT_NE(log.find("\"late\" ignored: 50 cookies are kept already"), std::string::npos) << log;
    EXPECT_NE(log.find("\"pro\\x01ke\" ignored: its name holds a control byte"), std::string::npos)
        << log;
    EXPECT_NE(log.find("\"c0\" ignored: its value holds a control byte"), std::string::npos) << log;
    EXPECT_EQ(log.find("secret-value"), std::string::npos) << "a value is never logged";
}

// The line as every request and the batch-log channel's upgrade send it, and its measure.
TEST(SetCookies, TheCookieLineJoinsItsPairsWithASemicolonAndASpace) {
    const auto request = drogon::HttpRequest::newHttpRequest();
    EXPECT_EQ(kiv::web::cookie_header(*request), "");
    EXPECT_EQ(kiv::web::cookie_line_bytes(*request), 0u);
    kiv::web::set_cookies(*request, {{"a", "1"}, {"bb", "22"}});
    const std::string header = kiv::web::cookie_header(*request);
    EXPECT_TRUE(header == "a=1; bb=22" || header == "bb=22; a=1") << header;
    EXPECT_EQ(kiv::web::cookie_line_bytes(*request),
              std::string("cookie: ").size() + header.size());
}

}  // namespace
