#pragma once
// How long any HTTP request of the client waits for its answer. A service that takes a request
// and never answers would otherwise keep the busy flag set, and every later action would be
// refused with "Now IO Busy" for good.
namespace kiv::config::request {
inline constexpr double timeout_seconds = 30.0;
}  // namespace kiv::config::request
