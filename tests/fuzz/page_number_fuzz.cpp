// The typed page number against the C library's reading of the same text, and the page it
// names always within 1 .. last page + 1.
#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gui/components/molecules/page_navigation/page_number.hpp"

namespace nav = kiv::gui::page_navigation;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const auto last_page = in.ConsumeIntegral<std::uint32_t>();
    const std::string text = in.ConsumeRemainingBytesAsString();
    const nav::ParsedNumber parsed = nav::parse_page_number(text);

    // strtol stops at a NUL byte and also reads hexadecimal-free "0x": compare only plain text
    if (text.find('\0') == std::string::npos) {
        errno = 0;
        char* end = nullptr;
        const long reference = std::strtol(text.c_str(), &end, 10);
        const bool no_digits = end == text.c_str();
        const bool out_of_range = errno == ERANGE || reference > INT32_MAX || reference < INT32_MIN;
        if (no_digits) {
            if (parsed.value || parsed.error != nav::INVALID_ARGUMENT) std::abort();
        } else if (out_of_range) {
            if (parsed.value || parsed.error != nav::OUT_OF_RANGE) std::abort();
        } else if (!parsed.value || *parsed.value != reference) {
            std::abort();
        }
    }
    if (parsed.value) {
        const auto index = nav::page_index(*parsed.value, last_page);
        const std::int64_t number = *parsed.value;
        const bool is_page = number >= 1 && number <= std::int64_t{last_page} + 1;
        if (index.has_value() != is_page) std::abort();
        if (index && std::int64_t{*index} != number - 1) std::abort();
    }
    (void)nav::geometry(in.ConsumeIntegralInRange<std::uint32_t>(0, 200), 100, last_page);
    return 0;
}
