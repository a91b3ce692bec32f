#pragma once
// One batch-log message as the data service pushes it over the batch channel. Only the status
// and the message are used; the other fields are read and checked, never shown or sent back.
#include <json/value.h>

#include <cstdint>
#include <string>

namespace kiv::format {

struct BatchLog {
    // Checks the object first; one that is not a batch-log record fails the assertion
    // "[CHECK BOOLEAN] FALSE" (kiv::assert::Error) and no record is made.
    explicit BatchLog(Json::Value json);

    BatchLog(const BatchLog&) = default;
    BatchLog& operator=(const BatchLog&) = default;

    // Every key present with its JSON type, then the status check. Never throws: a value
    // that is not an object is refused like an object with no keys.
    static bool is_valid(const Json::Value& json);
    // 1 (not connected) to 7 (ready); 3 is waiting.
    static bool is_valid_status(std::uint16_t status);

    std::uint32_t track_id = 0;
    std::string created_at;
    std::string path;
    // port and status keep the low 16 bits of the number sent (70000 -> 4464, 65539 -> 3)
    std::uint16_t port = 0;
    std::uint16_t status = 0;
    std::string message;
};

}  // namespace kiv::format
