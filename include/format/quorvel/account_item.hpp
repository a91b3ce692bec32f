#pragma once
// One account item (勘定科目) of one fiscal year as the data service sends and receives it.
//
// The named members are what readers use (rows, filters, pickers); `json` is what is sent back
// besides them: the members this record does not know, and the keys an editor wrote
// (`record.json["name"] = ...`), which replace the named member's value in what is sent.
// `json_of(record)` is the whole document a write sends.
#include <json/value.h>

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "format/record_shape.hpp"

namespace kiv::format {

struct AccountItem {
    using Fields = std::tuple<unsigned, unsigned, unsigned, std::string, unsigned, std::string>;

    // Zeros and empty texts; it sends the six keys.
    AccountItem();
    // From (id, year, code, name, category, color), unchecked; it sends exactly the six keys.
    explicit AccountItem(Fields fields);
    // From one element of the service's answer: every key received is sent back. A missing key,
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
    CompactText name;
    unsigned category = 0;
    CompactText color;
    JsonMirror json;
};

template <>
struct RecordShape<AccountItem> {
    static constexpr std::array<RecordKey<AccountItem>, 6> keys = {{
        {"id", &AccountItem::id},
        {"year", &AccountItem::year},
        {"code", &AccountItem::code},
        {"name", &AccountItem::name},
        {"category", &AccountItem::category},
        {"color", &AccountItem::color},
    }};
    static constexpr JsonMirror AccountItem::*mirror = &AccountItem::json;
    static constexpr const char* check_file = "include/format/quorvel/account_item";
    static constexpr int check_line = 27;
    static bool values_pass(const AccountItem& record);
};

}  // namespace kiv::format
