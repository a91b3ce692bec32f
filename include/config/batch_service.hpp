/*
 * Fixed settings for reaching the batch service on this machine: base address, port, compile path
 * and user.
 */
#pragma once
namespace kiv::config::batch_service {
inline constexpr const char* http_base = "http://127.0.0.1";
inline constexpr unsigned short port = 5678;
inline constexpr const char* compile_path = "/batchtes/compile";
inline constexpr const char* user = "user";
}  // namespace kiv::config::batch_service
