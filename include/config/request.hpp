#pragma once
// How long any HTTP request of the client waits for its answer. A service that takes a request
// and never answers would otherwise keep the busy flag set, and every later action would be
// refused with "Now IO Busy" for good.
#include <cstdint>

namespace kiv::config::request {
inline constexpr double timeout_seconds = 30.0;
// The least time between two fetches of one list owner (a table, a picker, the statement feed),
// counted from the post of the previous one.
inline constexpr std::int64_t fetch_interval_ms = 1000;
}  // namespace kiv::config::request
