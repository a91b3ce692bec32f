// The one way a cookie reaches a service's request object: only cookies that can be sent back
// are kept, no new name past fifty, a known name is replaced, and each cookie ignored is one
// line on standard error that names it without its value.
#include "web/io_loop/set_cookies.hpp"

#include <drogon/HttpRequest.h>
#include <drogon/HttpResponse.h>
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "cout_capture.hpp"

namespace {

std::size_t line_count(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) count += c == '\n';
    return count;
}

TEST(SetCookies, KeepsWhatCanBeSentBackAndNoNewNamePastFifty) {
    const auto request = drogon::HttpRequest::newHttpRequest();
    for (int i = 0; i < 49; ++i) request->addCookie("c" + std::to_string(i), "v");
    const auto first = drogon::HttpResponse::newHttpResponse();
    first->addCookie("session", "s1");
    kiv::web::set_cookies(request, first);
    ASSERT_EQ(request->cookies().size(), 50u);

    const auto second = drogon::HttpResponse::newHttpResponse();
    second->addCookie("session", "s2");
    second->addCookie("late", "1");
    second->addCookie("pro\x01ke", "secret-value");
    second->addCookie("c0", "a\x7fz");
    kiv::test::StreamCapture captured(std::cerr);
    kiv::web::set_cookies(request, second);
    const std::string log = captured.out.str();

    EXPECT_EQ(request->cookies().size(), 50u);
    EXPECT_EQ(request->getCookie("session"), "s2") << "a known name is replaced at fifty too";
    EXPECT_EQ(request->getCookie("c0"), "v") << "a bad value leaves the kept one";
    EXPECT_EQ(request->cookies().count("late"), 0u);
    EXPECT_EQ(request->cookies().count("pro\x01ke"), 0u);

    EXPECT_EQ(line_count(log), 3u) << log;
    EXPECT_NE(log.find("\"late\" ignored: 50 cookies are kept already"), std::string::npos) << log;
    EXPECT_NE(log.find("\"pro\\x01ke\" ignored: its name holds a control byte"), std::string::npos)
        << log;
    EXPECT_NE(log.find("\"c0\" ignored: its value holds a control byte"), std::string::npos) << log;
    EXPECT_EQ(log.find("secret-value"), std::string::npos) << "a value is never logged";
}

}  // namespace
