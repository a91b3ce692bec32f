#pragma once
// Numbers typed into forms and filters. The pattern checks (utils/pattern.hpp) test the
// shape; these read the value into the record's width and refuse what does not fit.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace kiv::utils {

// The whole text as a decimal unsigned 32-bit number (leading zeros allowed); nothing when
// the text is empty, holds anything but digits, or exceeds 4294967295.
inline std::optional<std::uint32_t> to_u32(std::string_view text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace kiv::utils
