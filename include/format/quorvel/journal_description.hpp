#pragma once
// One journal description (摘要) as the data service sends and receives it: a named,
// classified and coloured text that journal entries and subsidiary-book entries refer to.
//
// The named members are what readers use (rows, filters, pickers); `json` is what is sent
// besides them: the members this record does not know, and the keys an editor wrote
// (`record.json["rank"] = ...`), which replace the named member's value in what is sent.
// `json_of(record)` is the whole document a write sends.
#include <json/value.h>

#include <array>
#include <string>
#include <tuple>

#include "format/record_shape.hpp"

namespace kiv::format {

struct JournalDescription {
    // id, prev_id, year, rank, name, classify, color
    using Fields =
        std::tuple<unsigned, unsigned, unsigned, unsigned, std::string, std::string, std::string>;

    // Zeros and empty texts; it sends the seven keys.
    JournalDescription();
    // From fields; it sends exactly the seven keys. Nothing is checked.
    explicit JournalDescription(Fields fields);
    // From one element of the service's answer: every key received is sent back. A missing key,
    // a wrong JSON type, a colour that is not "#" and six lower-case hexadecimal digits, or an
    // element that is not an object at all fails the assertion "[CHECK BOOLEAN] FALSE"
    // (kiv::assert::Error).
    explicit JournalDescription(Json::Value value);

    JournalDescription(const JournalDescription&) = default;
    JournalDescription(JournalDescription&&) = default;
    JournalDescription& operator=(const JournalDescription&) = default;
    JournalDescription& operator=(JournalDescription&&) = default;

    // Every key present with its JSON type, then the field check.
    bool validate(Json::Value value) const;
    // The field check: only the colour's shape is tested.
    bool validate(unsigned id, unsigned prev_id, unsigned year, unsigned rank, std::string name,
                  std::string classify, std::string color) const;

    Fields fields;
    unsigned id = 0;
    unsigned prev_id = 0;
    unsigned year = 0;
    unsigned rank = 0;
    CompactText name;
    CompactText classify;
    CompactText color;
    JsonMirror json;
};

template <>
struct RecordShape<JournalDescription> {
    static constexpr std::array<RecordKey<JournalDescription>, 7> keys = {{
        {"id", &JournalDescription::id},
        {"prev_id", &JournalDescription::prev_id},
        {"year", &JournalDescription::year},
        {"rank", &JournalDescription::rank},
        {"name", &JournalDescription::name},
        {"classify", &JournalDescription::classify},
        {"color", &JournalDescription::color},
    }};
    static constexpr JsonMirror JournalDescription::*mirror = &JournalDescription::json;
    static constexpr const char* check_file = "include/format/quorvel/journal_description";
    static constexpr int check_line = 53;
    static bool values_pass(const JournalDescription& record);
};

}  // namespace kiv::format
