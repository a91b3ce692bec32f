#pragma once
// Settings of the web layer.
namespace kiv::config::web {
// How long any HTTP request may wait for its answer before it fails as a time-out.
inline constexpr double request_timeout_seconds = 30.0;
}  // namespace kiv::config::web
