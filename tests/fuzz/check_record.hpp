#pragma once
// The shape of every record target: the input is a JSON text; whatever the record's
// constructor makes of it, it either builds or fails its check (kiv::assert::Error). Any other
// exception escapes and is reported as a crash.
//
// A record target is one line:
//     KIV_FUZZ_RECORD(kiv::format::Journal)
#include <cstddef>
#include <cstdint>
#include <string>

#include "assert/assert.hpp"
#include "utils/json.hpp"

namespace kiv::fuzz {

template <class Record>
void check_record(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!kiv::utils::is_json(text)) return;
    const Json::Value value = kiv::utils::parse_json(text);
    try {
        Record record(value);
        (void)record;
    } catch (const kiv::assert::Error&) {
    }
    // one element of an answer's array is checked the same way
    if (value.isArray() && !value.empty()) {
        try {
            Record record(value[0]);
            (void)record;
        } catch (const kiv::assert::Error&) {
        }
    }
}

}  // namespace kiv::fuzz

#define KIV_FUZZ_RECORD(Record)                                                         \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        kiv::fuzz::check_record<Record>(data, size);                                    \
        return 0;                                                                       \
    }
