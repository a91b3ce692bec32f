/*
 * Reads JournalClosed records from JSON after checking keys, types and values by hand. id and year
 * must be unsigned, closed_off a bool, and created_at a string. The year's decimal text must pass
 * is_year, and created_at must pass is_datetime.
 */
#include "format/quorvel/journal_closed.hpp"

#include "assert/assert.hpp"
#include "utils/pattern.hpp"

namespace kiv::format {

bool JournalClosed::is_valid(const Json::Value& json) {
    if (!json.isObject()) return false;
    for (const char* key : {"id", "year", "closed_off", "created_at"})
        if (!json.isMember(key)) return false;
    if (!json["id"].isUInt() || !json["year"].isUInt() || !json["closed_off"].isBool() ||
        !json["created_at"].isString())
        return false;
    // the decimal text has no leading zeros, so 999 and 10000 are refused
    if (!kiv::utils::is_year(std::to_string(json["year"].asUInt()))) return false;
    return kiv::utils::is_datetime(json["created_at"].asString());
}

JournalClosed::JournalClosed(Json::Value json) {
    // On failure the constructor asserts before any field is read.
    kiv::assert::check_boolean(is_valid(json), "include/format/quorvel/journal_closed", 40);
    id = json["id"].asUInt();
    year = json["year"].asUInt();
    closed_off = json["closed_off"].asBool();
    created_at = json["created_at"].asString();
}

}  // namespace kiv::format
