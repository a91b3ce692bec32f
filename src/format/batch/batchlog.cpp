/*
 * Checks a JSON object for six required keys and their types, with a status in 1 to 7, then copies
 * them into BatchLog's fields. port and status are stored as their low 16 bits.
 */
#include "format/batch/batchlog.hpp"

#include "assert/assert.hpp"

namespace kiv::format {

namespace {

// Masks to the low 16 bits, so 65537 becomes 1 and 70000 becomes 4464.
std::uint16_t low_16_bits(const Json::Value& value) {
    return static_cast<std::uint16_t>(value.asUInt() & 0xFFFFu);
}

}  // namespace

bool BatchLog::is_valid_status(std::uint16_t status) {
    return status >= 1 && status <= 7;
}

bool BatchLog::is_valid(const Json::Value& json) {
    if (!json.isObject()) return false;
    // Presence is checked before types, so the type tests and later as* reads only touch members
    // that exist.
    for (const char* key : {"track_id", "created_at", "path", "port", "status", "message"})
        if (!json.isMember(key)) return false;
    if (!json["track_id"].isUInt() || !json["created_at"].isString() || !json["path"].isString() ||
        !json["port"].isUInt() || !json["status"].isUInt() || !json["message"].isString())
        return false;
    // The status is masked before its range check, so 65537 passes as status 1.
    return is_valid_status(low_16_bits(json["status"]));
}

BatchLog::BatchLog(Json::Value json) {
    kiv::assert::check_boolean(is_valid(json), "include/format/batch/batchlog", 17);
    track_id = json["track_id"].asUInt();
    created_at = json["created_at"].asString();
    path = json["path"].asString();
    port = low_16_bits(json["port"]);
    status = low_16_bits(json["status"]);
    message = json["message"].asString();
}

}  // namespace kiv::format
