/*
 * Keeps a service's answer cookies on its request object, refusing any the cookie rule bars, any
 * new name past the count limit and any that would make the cookie line too long, and builds that
 * line's header value. cookie_line_bytes measures the line so that set_cookies can test each
 * cookie before adding it.
 */
#include "web/io_loop/set_cookies.hpp"

#include <iostream>

#include "config/request.hpp"

namespace kiv::web {

namespace {

using kiv::config::request::max_cookie_line_bytes;
using kiv::config::request::max_kept_cookies;

constexpr std::string_view line_name = "cookie: ";
constexpr std::string_view separator = "; ";

// The refusal text below spells out these numbers, so a change to either limit fails to compile
// until that text is updated.
static_assert(max_kept_cookies == 50, "the refusal below names it");
static_assert(max_cookie_line_bytes == 8000, "the refusal below names it");

std::size_t pair_bytes(const std::string& name, const std::string& value) {
    return name.size() + 1 + value.size();
}

}  // namespace

std::size_t cookie_line_bytes(const drogon::HttpRequest& request) {
    const auto& kept = request.cookies();
    if (kept.empty()) return 0;
    // Two cookies a=1 and bb=22 give 8 + 2 + 3 + 5 = 18, the length of "cookie: a=1; bb=22".
    std::size_t bytes = line_name.size() + separator.size() * (kept.size() - 1);
    for (const auto& [name, value] : kept) bytes += pair_bytes(name, value);
    return bytes;
}

std::string cookie_header(const drogon::HttpRequest& request) {
    std::string header;
    for (const auto& [name, value] : request.cookies()) {
        if (!header.empty()) header += separator;
        header += name;
        header += '=';
        header += value;
    }
    return header;
}

void set_cookies(drogon::HttpRequest& request, const kiv::web::request::AnswerCookies& cookies) {
    using kiv::web::request::ignored_cookie_line;
    for (const auto& [name, value] : cookies) {
        if (const char* why = kiv::web::request::cookie_refusal(name, value)) {
            std::cerr << ignored_cookie_line(name, why) << std::endl;
            continue;
        }
        const auto& kept = request.cookies();
        const auto known = kept.find(name);
        // Only a new name counts against the limit; a kept name may always take a new value.
        if (known == kept.end() && kept.size() >= max_kept_cookies) {
            std::cerr << ignored_cookie_line(name, "50 cookies are kept already") << std::endl;
            continue;
        }
        // The line is measured with the new pair in place: a kept name's old pair is taken out, a
        // new name adds "; " or, on an empty line, "cookie: ". On an empty request a=1 gives 0 + 8
        // + 3 = 11.
        std::size_t line = cookie_line_bytes(request);
        if (known != kept.end())
            line -= pair_bytes(known->first, known->second);
        else
            line += line == 0 ? line_name.size() : separator.size();
        line += pair_bytes(name, value);
        if (line > max_cookie_line_bytes) {
            std::cerr << ignored_cookie_line(name, "the cookie line would exceed 8000 bytes")
                      << std::endl;
            continue;
        }
        request.addCookie(name, value);
    }
}

}  // namespace kiv::web
