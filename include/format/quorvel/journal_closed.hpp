#pragma once
// One closed period (集計日) of a fiscal year: one compile run of the batch service, for which
// the data service keeps a general ledger and a set of financial statements. Only read.
#include <json/value.h>

#include <cstdint>
#include <string>

namespace kiv::format {

struct JournalClosed {
    // From one element of "/journal_closed/json?year=". An object without the four keys, with
    // a wrong JSON type, a year that is not four digits or a creation time that is not
    // "YYYY-MM-DD hh:mm:ss" fails the assertion "[CHECK BOOLEAN] FALSE" (kiv::assert::Error).
    // Other members are ignored.
    explicit JournalClosed(Json::Value json);

    JournalClosed(const JournalClosed&) = default;
    JournalClosed& operator=(const JournalClosed&) = default;

    static bool is_valid(const Json::Value& json);

    // the value the picker stores as the selected closed period (0 there means none)
    std::uint32_t id = 0;
    std::uint32_t year = 0;
    bool closed_off = false;
    std::string created_at;
};

}  // namespace kiv::format
