#pragma once
// How many system messages the store keeps. A list fetch that keeps failing adds one a second
// and every bad batch-log frame adds one, so a long run would otherwise grow the list, and the
// message page's rows with it, without end. Past the limit the oldest go first.
#include <cstddef>

namespace kiv::config::messages {
inline constexpr std::size_t max_system_messages = 10000;
}  // namespace kiv::config::messages
