#pragma once
// A literal loopback address: a host name could resolve to another machine.
namespace kiv::config::data_service {
inline constexpr const char* host = "127.0.0.1";
inline constexpr const char* http_base = "http://127.0.0.1";
inline constexpr const char* ws_base = "ws://127.0.0.1";
inline constexpr unsigned short port = 5555;
}  // namespace kiv::config::data_service
