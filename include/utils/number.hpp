#pragma once
// Numbers typed into forms, filters and table rows. The pattern checks (utils/pattern.hpp,
// is_integer) test the shape; this reads the value into the record's exact width and refuses
// what does not fit.
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace kiv::utils {

// The whole text as a decimal number of the given width: an optional sign ("-" only for a
// signed type), then digits, leading zeros allowed. Nothing for any other text, and for a value
// out of the type's range however many digits it has.
template <std::integral Integer>
std::optional<Integer> to_number(std::string_view text) {
    // from_chars takes a minus but no plus
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    Integer value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

inline std::optional<std::int32_t> to_int32(std::string_view text) {
    return to_number<std::int32_t>(text);
}
inline std::optional<std::uint32_t> to_uint32(std::string_view text) {
    return to_number<std::uint32_t>(text);
}

}  // namespace kiv::utils
