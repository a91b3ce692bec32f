#pragma once
// The shape of every record target: the input is a JSON text; whatever the record's
// constructor makes of it, it either builds or fails its check (kiv::assert::Error). Any other
// exception escapes and is reported as a crash.
//
// A record read by its table (a RecordShape) is also read as the one element of an answer by
// the streaming reader: where both parsers take the text, the reader must accept exactly what
// the constructor accepts and send back the same document; a difference aborts.
//
// A record target is one line:
//     KIV_FUZZ_RECORD(kiv::format::Journal)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "assert/assert.hpp"
#include "format/record_reader.hpp"
#include "utils/json.hpp"

namespace kiv::fuzz {

template <class Record>
void compare_with_reader(const std::string& text, const std::optional<Record>& built) {
    std::optional<Record> read;
    try {
        auto records = kiv::format::read_records<Record>("[" + text + "]");
        if (records.size() != 1) std::abort();
        read = std::move(records.front());
    } catch (const kiv::assert::Error& error) {
        // text the reader does not take as JSON (comments, bad UTF-8) says nothing here
        if (std::string(error.what()).find("[JSON] PARCE ERROR") != std::string::npos) return;
    }
    if (read.has_value() != built.has_value()) std::abort();
    if (read && json_of(*read) != json_of(*built)) std::abort();
}

template <class Record>
void check_record(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!kiv::utils::is_json(text)) return;
    const Json::Value value = kiv::utils::parse_json(text);
    std::optional<Record> built;
    try {
        built.emplace(value);
    } catch (const kiv::assert::Error&) {
    }
    if constexpr (requires { kiv::format::RecordShape<Record>::keys; })
        compare_with_reader<Record>(text, built);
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
