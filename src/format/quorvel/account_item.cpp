/*
 * Builds an AccountItem from a six-field tuple or from JSON. The JSON constructor hands the record
 * to read_json_record and fails through check_boolean, at the file and line
 * RecordShape<AccountItem> supplies, when that returns false. The value rules are a category below
 * 6 and a color that passes is_color.
 */
#include "format/quorvel/account_item.hpp"

#include "assert/assert.hpp"
#include "utils/pattern.hpp"

namespace kiv::format {

// The default has all numbers 0 and empty name and color texts.
AccountItem::AccountItem() : AccountItem(Fields{0, 0, 0, "", 0, ""}) {}

AccountItem::AccountItem(Fields fields)
    : fields(fields),
      id(std::get<0>(fields)),
      year(std::get<1>(fields)),
      code(std::get<2>(fields)),
      name(std::get<3>(fields)),
      category(std::get<4>(fields)),
      color(std::get<5>(fields)) {}

AccountItem::AccountItem(Json::Value value) {
    using Shape = RecordShape<AccountItem>;
    kiv::assert::check_boolean(read_json_record(value, *this), Shape::check_file,
                               Shape::check_line);
}

bool AccountItem::validate(Json::Value value) const {
    return json_record_passes<AccountItem>(value);
}

// Ignores id, year, code and name, and applies the same two rules as values_pass.
bool AccountItem::validate(unsigned, unsigned, unsigned, std::string, unsigned category,
                           std::string color) const {
    return category < 6 && kiv::utils::is_color(color);
}

bool RecordShape<AccountItem>::values_pass(const AccountItem& record) {
    return record.category < 6 && kiv::utils::is_color(record.color);
}

}  // namespace kiv::format
