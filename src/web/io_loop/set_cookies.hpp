#pragma once
// The cookies kept for a service: how an answer's cookies are kept, and the one header line that
// carries them back.
#include <drogon/HttpRequest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "web/request/cookie_rule.hpp"

namespace kiv::web {

// Keeps the cookies of a 200 answer, in the order of its set-cookie fields, on the request object
// it answered, name and value only; a cookie of the same name is replaced, none is ever removed.
// Each service has a request object of its own, so cookies never cross from one service to
// another. This is the one way a cookie reaches a request object (the batch-log channel's
// upgrade copies the data service's line), so it applies the cookie rule
// (web/request/cookie_rule.hpp) to whatever it is given, keeps no new name past
// kiv::config::request::max_kept_cookies, and no cookie that would make the cookie line longer
// than kiv::config::request::max_cookie_line_bytes (a new value for a kept name is measured in
// the old one's place). Taken in order, a kept name is never pushed out by a later one: the same
// answers always keep the same cookies. Each cookie it ignores is one line on standard error.
void set_cookies(drogon::HttpRequest& request, const kiv::web::request::AnswerCookies& cookies);

// The value of the cookie header that carries the kept cookies back: their pairs joined by "; "
// (RFC 6265 §5.4); empty when none is kept.
std::string cookie_header(const drogon::HttpRequest& request);

// How long the line "cookie: " + cookie_header(request) is; 0 when no cookie is kept.
std::size_t cookie_line_bytes(const drogon::HttpRequest& request);

}  // namespace kiv::web
