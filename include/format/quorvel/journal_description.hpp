#pragma once
// One journal description (摘要) as the data service sends and receives it: a named,
// classified and coloured text that journal entries and subsidiary-book entries refer to.
//
// The named members are what readers use (rows, filters, pickers); `json` is what is sent.
// They are not kept in step: code that changes what is sent writes keys of `json`, so members
// this record does not know travel back unchanged.
#include <json/value.h>

#include <string>
#include <tuple>

namespace kiv::format {

struct JournalDescription {
    // id, prev_id, year, rank, name, classify, color
    using Fields =
        std::tuple<unsigned, unsigned, unsigned, unsigned, std::string, std::string, std::string>;

    // Zeros and empty texts; `json` holds the seven keys.
    JournalDescription();
    // From fields; `json` gets exactly the seven keys. Nothing is checked.
    explicit JournalDescription(Fields fields);
    // From one element of the service's answer: `json` keeps every key received. A missing key,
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
    std::string name;
    std::string classify;
    std::string color;
    Json::Value json;
};

}  // namespace kiv::format

namespace kiv::format {

// The JSON mirror that the generic row writes send.
inline const Json::Value& json_of(const JournalDescription& record) {
    return record.json;
}

}  // namespace kiv::format
