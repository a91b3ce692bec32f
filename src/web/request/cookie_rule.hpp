#pragma once
// Which cookies a service can set on the client. A kept cookie travels, byte for byte, in the
// head of every later request to that service (and in the batch-log channel's upgrade), so one
// that a strict service refuses would have every later request refused until the client is
// restarted. A cookie is ignored, and the rest of its answer read as usual, when its name is
// empty or not a token (RFC 9110 §5.6.2), when its name or value holds a control byte other than
// HTAB (RFC 9110 §5.5, RFC 6265 §5.2), or when name and value together exceed
// kiv::config::request::max_cookie_bytes. Where cookies are kept, a new name past
// kiv::config::request::max_kept_cookies is ignored too.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kiv::web::request {

// The name and value of each set-cookie field of an answer, in the order the fields came: what
// is kept is decided in that order, never in the order of a hashed map.
using AnswerCookies = std::vector<std::pair<std::string, std::string>>;

// Why a cookie of this name and value is ignored; nullptr when it may be kept.
const char* cookie_refusal(std::string_view name, std::string_view value);

// The line written to standard error for an ignored cookie: its name, with any byte outside
// printable ASCII written as \xNN and cut short when long, and why. Never its value, which may
// be a session's secret.
std::string ignored_cookie_line(std::string_view name, std::string_view why);

}  // namespace kiv::web::request
