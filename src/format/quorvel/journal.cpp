/*
 * Builds a Journal from its seventeen fields or from JSON through read_json_record, asserting at
 * RecordShape's location on failure. The only value rule beyond the shape is that date passes
 * is_datetime. The field-wise validate applies that same rule.
 */
#include "format/quorvel/journal.hpp"

#include "assert/assert.hpp"
#include "utils/pattern.hpp"

namespace kiv::format {

// The tuple is taken by value, so its strings are moved into the members rather than copied.
Journal::Journal(Fields fields)
    : id(std::get<0>(fields)),
      date(std::move(std::get<1>(fields))),
      debit_account_code(std::get<2>(fields)),
      debit_account_name(std::move(std::get<3>(fields))),
      debit_account_category(std::get<4>(fields)),
      debit_money(std::get<5>(fields)),
      credit_account_code(std::get<6>(fields)),
      credit_account_name(std::move(std::get<7>(fields))),
      credit_account_category(std::get<8>(fields)),
      credit_money(std::get<9>(fields)),
      journal_description_id(std::get<10>(fields)),
      journal_description_name(std::move(std::get<11>(fields))),
      journal_description_classify(std::move(std::get<12>(fields))),
      journal_description(std::move(std::get<13>(fields))),
      valid(std::get<14>(fields)),
      always_on(std::get<15>(fields)),
      updated_at(std::move(std::get<16>(fields))) {}

Journal::Journal(Json::Value source) {
    using Shape = RecordShape<Journal>;
    kiv::assert::check_boolean(read_json_record(source, *this), Shape::check_file,
                               Shape::check_line);
}

bool Journal::validate(Json::Value source) const {
    return json_record_passes<Journal>(source);
}

// Every parameter except date is ignored.
bool Journal::validate(std::uint32_t, std::string date, std::uint32_t, std::string, std::uint32_t,
                       std::int32_t, std::uint32_t, std::string, std::uint32_t, std::int32_t,
                       std::uint32_t, std::string, std::string, std::string, bool, bool,
                       std::string) const {
    return kiv::utils::is_datetime(date);
}

bool RecordShape<Journal>::values_pass(const Journal& record) {
    return kiv::utils::is_datetime(record.date);
}

}  // namespace kiv::format
