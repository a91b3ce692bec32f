#pragma once
// How long any HTTP request of the client waits for its answer. A service that takes a request
// and never answers would otherwise keep the busy flag set, and every later action would be
// refused with "Now IO Busy" for good.
#include <cstddef>
#include <cstdint>

namespace kiv::config::request {
inline constexpr double timeout_seconds = 30.0;
// The most an answer may carry, so that a faulty service cannot take the client's memory. The
// largest answer the client expects, a year of 100,000 journal entries, is about 48 MB; an answer
// that announces more is refused before anything is reserved, one without a length as soon as it
// passes this.
inline constexpr std::size_t max_body_bytes = std::size_t{256} << 20;
// The most an answer's status line and headers may take together.
inline constexpr std::size_t max_head_bytes = std::size_t{64} << 10;
// A cookie a service sets is sent back in every later request's head. A name and value longer
// than this together, or a new name past this many kept cookies, is ignored (RFC 6265 §6.1): a
// service that parses heads strictly would refuse every later request that carried it.
inline constexpr std::size_t max_cookie_bytes = 4096;
inline constexpr std::size_t max_kept_cookies = 50;
// The cookies kept for one service go back together in one header line, "cookie: " and their
// pairs joined by "; " (RFC 6265 §5.4). Common servers take 8 KiB a header line (and the
// stand-in as much of cookies): a cookie whose keeping would make that line, without its CRLF,
// longer than this is ignored, so that cookies that each keep the rule cannot shut the client
// out together.
inline constexpr std::size_t max_cookie_line_bytes = 8000;
// The least time between two fetches of one list owner (a table, a picker, the statement feed),
// counted from the post of the previous one.
inline constexpr std::int64_t fetch_interval_ms = 1000;
}  // namespace kiv::config::request
