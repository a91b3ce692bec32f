// The JSON readers: is_json and parse_json agree, and a text that is not JSON fails the check
// (kiv::assert::Error), never anything else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "assert/assert.hpp"
#include "utils/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool accepted = kiv::utils::is_json(text);
    bool parsed = true;
    try {
        const Json::Value value = kiv::utils::parse_json(text);
        (void)value.toStyledString();
    } catch (const kiv::assert::Error&) {
        parsed = false;
    }
    if (accepted != parsed) std::abort();
    return 0;
}
