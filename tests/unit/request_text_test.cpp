// The bytes of a request as an exchange writes them: the request line, the shared request
// object's headers (less the framing ones, which the exchange writes itself), one host, the
// cookies in one header joined by "; ", a body's type and length, and "connection: close".
#include <drogon/HttpRequest.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "web/request/exchange.hpp"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string line;
    // the header lines in any order (headers and cookies are kept unordered), the cookie
    // header's pairs in any order
    std::vector<std::string> headers;
    std::vector<std::string> cookies;
    std::string body;
};

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
         from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

Request parse(const std::string& text) {
    Request request;
    const std::size_t end = text.find("\r\n\r\n");
    if (end == std::string::npos) return request;
    request.body = text.substr(end + 4);
    std::vector<std::string> lines = split(text.substr(0, end), "\r\n");
    request.line = lines.front();
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        if (line->rfind("cookie: ", 0) == 0) request.cookies = split(line->substr(8), "; ");
        request.headers.push_back(*line);
    }
    std::sort(request.headers.begin(), request.headers.end());
    std::sort(request.cookies.begin(), request.cookies.end());
    return request;
}

}  // namespace

TEST(RequestText, WritesTheLineHeadersCookiesAndBody) {
    struct Case {
        const char* what;
        drogon::HttpMethod method;
        std::string path, body;
        Pairs headers, cookies;
        std::vector<std::string> expected_headers, expected_cookies;
    };
    const std::string json = "{\n\t\"id\" : 0\n}\n";
    const std::vector<Case> cases = {
        {"a GET with cookies",
         drogon::Get,
         "/account_items/json?year=2025",
         "",
         {},
         {{"session", "s1"}, {"list", "l1"}, {"theme", "a=b"}},
         {"connection: close", "cookie: *", "host: 127.0.0.1:5555"},
         {"list=l1", "session=s1", "theme=a=b"}},
        {"a write with its body and one cookie",
         drogon::Post,
         "/journals/json",
         json,
         {{"x-trace", "7"}},
         {{"session", "s1"}},
         {"connection: close", "content-length: " + std::to_string(json.size()),
          "content-type: application/json; charset=utf-8", "cookie: *", "host: 127.0.0.1:5555",
          "x-trace: 7"},
         {"session=s1"}},
        // the object's own host stays, and its framing headers give way to the exchange's
        {"a DELETE whose object names its host, connection and length",
         drogon::Delete,
         "/journals/json",
         json,
         {{"host", "service.test"}, {"connection", "keep-alive"}, {"content-length", "1"}},
         {},
         {"connection: close", "content-length: " + std::to_string(json.size()),
          "content-type: application/json; charset=utf-8", "host: service.test"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto object = drogon::HttpRequest::newHttpRequest();
        for (const auto& [name, value] : c.headers) object->addHeader(name, value);
        for (const auto& [name, value] : c.cookies) object->addCookie(name, value);
        Request sent = parse(
            kiv::web::request::request_text(*object, c.method, c.path, "127.0.0.1:5555", c.body));
        EXPECT_EQ(sent.line,
                  std::string(drogon::to_string_view(c.method)) + " " + c.path + " HTTP/1.1");
        for (std::string& line : sent.headers)
            if (line.rfind("cookie: ", 0) == 0) line = "cookie: *";
        EXPECT_EQ(sent.headers, c.expected_headers);
        EXPECT_EQ(sent.cookies, c.expected_cookies);
        EXPECT_EQ(sent.body, c.body);
    }
}
