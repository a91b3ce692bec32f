#pragma once
// One account item (勘定科目) of one fiscal year as the data service sends and receives it.
//
// The named members are what readers use (rows, filters, pickers); `json` is what is sent back.
// Code that edits a record for a request writes keys of `json` only, so members this record does
// not know travel back unchanged.
#include <json/value.h>

#include <cstdint>
#include <string>
#include <tuple>

namespace kiv::format {

struct AccountItem {
    using Fields = std::tuple<unsigned, unsigned, unsigned, std::string, unsigned, std::string>;

    // Zeros and empty texts; `json` holds the six keys.
    AccountItem();
    // From (id, year, code, name, category, color), unchecked; `json` gets exactly the six keys.
    explicit AccountItem(Fields fields);
    // From one element of the service's answer: `json` keeps every key received. A missing key,
    // a wrong JSON type, a category of 6 or more or a colour that is not "#" and six lower-case
    // hexadecimal digits fails the assertion "[CHECK BOOLEAN] FALSE" (kiv::assert::Error).
    explicit AccountItem(Json::Value value);

    AccountItem(const AccountItem&) = default;
    AccountItem(AccountItem&&) = default;
    AccountItem& operator=(const AccountItem&) = default;
    AccountItem& operator=(AccountItem&&) = default;

    // Every key present with its JSON type, then the field check.
    bool validate(Json::Value value) const;
    // The field check: category below 6 (0 included) and the colour pattern.
    bool validate(unsigned id, unsigned year, unsigned code, std::string name, unsigned category,
                  std::string color) const;

    Fields fields;
    unsigned id = 0;
    unsigned year = 0;
    unsigned code = 0;
    std::string name;
    unsigned category = 0;
    std::string color;
    Json::Value json;
};

// The JSON mirror that the generic row writes send.
inline const Json::Value& json_of(const AccountItem& record) {
    return record.json;
}

}  // namespace kiv::format
