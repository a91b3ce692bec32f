// Batch arguments from a text and from a value: either built or a failed check.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "assert/assert.hpp"
#include "format/batch/batchargs.hpp"
#include "utils/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        kiv::format::BatchArgs args(text);
        if (args.text != text) std::abort();
    } catch (const kiv::assert::Error&) {
    }
    if (!kiv::utils::is_json(text)) return 0;
    try {
        kiv::format::BatchArgs args(kiv::utils::parse_json(text));
        // the styled text that is sent reads back as JSON (a string that is not UTF-8 comes
        // back with replacement characters, so the values may differ)
        if (!kiv::utils::is_json(args.text)) std::abort();
    } catch (const kiv::assert::Error&) {
    }
    return 0;
}
