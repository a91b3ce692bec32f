#pragma once
// One journal entry (仕訳) as the data service sends and receives it.
//
// The named members are what readers use (tables, filters, exports); `value` is what is sent
// besides them: the members of the element this record does not know, and the keys an editor
// wrote (`record.value["date"] = ...`), which replace the named member's value in what is sent.
// `json_of(record)` is the whole document a write sends.
#include <json/value.h>

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "format/record_shape.hpp"

namespace kiv::format {

struct Journal {
    using Fields =
        std::tuple<std::uint32_t, std::string, std::uint32_t, std::string, std::uint32_t,
                   std::int32_t, std::uint32_t, std::string, std::uint32_t, std::int32_t,
                   std::uint32_t, std::string, std::string, std::string, bool, bool, std::string>;

    // Blank entry: numbers 0, texts empty, flags false; it sends the seventeen keys.
    Journal() = default;
    // From fields, in the order of the members below; it sends exactly the seventeen keys.
    explicit Journal(Fields fields);
    // From one element of the service's answer: every key received (also keys this record does
    // not know) is sent back. A missing key, a wrong JSON type or a date that is not
    // "YYYY-MM-DD hh:mm:ss" fails the assertion "[CHECK BOOLEAN] FALSE" (kiv::assert::Error).
    explicit Journal(Json::Value value);

    Journal(const Journal&) = default;
    Journal(Journal&&) = default;
    Journal& operator=(const Journal&) = default;
    Journal& operator=(Journal&&) = default;

    // Every key present with its JSON type, then the field check.
    bool validate(Json::Value value) const;
    // The field check: only the date's shape is tested.
    bool validate(std::uint32_t id, std::string date, std::uint32_t debit_account_code,
                  std::string debit_account_name, std::uint32_t debit_account_category,
                  std::int32_t debit_money, std::uint32_t credit_account_code,
                  std::string credit_account_name, std::uint32_t credit_account_category,
                  std::int32_t credit_money, std::uint32_t journal_description_id,
                  std::string journal_description_name, std::string journal_description_classify,
                  std::string journal_description, bool valid, bool always_on,
                  std::string updated_at) const;

    std::uint32_t id = 0;
    CompactText date;
    std::uint32_t debit_account_code = 0;
    CompactText debit_account_name;
    std::uint32_t debit_account_category = 0;
    std::int32_t debit_money = 0;
    std::uint32_t credit_account_code = 0;
    CompactText credit_account_name;
    std::uint32_t credit_account_category = 0;
    std::int32_t credit_money = 0;
    std::uint32_t journal_description_id = 0;
    CompactText journal_description_name;
    CompactText journal_description_classify;
    CompactText journal_description;
    bool valid = false;
    bool always_on = false;
    CompactText updated_at;
    JsonMirror value;
};

template <>
struct RecordShape<Journal> {
    // the JSON keys in the order the check visits them, each with its member
    static constexpr std::array<RecordKey<Journal>, 17> keys = {{
        {"id", &Journal::id},
        {"date", &Journal::date},
        {"debit_account_code", &Journal::debit_account_code},
        {"debit_account_name", &Journal::debit_account_name},
        {"debit_account_category", &Journal::debit_account_category},
        {"debit_money", &Journal::debit_money},
        {"credit_account_code", &Journal::credit_account_code},
        {"credit_account_name", &Journal::credit_account_name},
        {"credit_account_category", &Journal::credit_account_category},
        {"credit_money", &Journal::credit_money},
        {"journal_description_id", &Journal::journal_description_id},
        {"journal_description_name", &Journal::journal_description_name},
        {"journal_description_classify", &Journal::journal_description_classify},
        {"journal_description", &Journal::journal_description},
        {"valid", &Journal::valid},
        {"always_on", &Journal::always_on},
        {"updated_at", &Journal::updated_at},
    }};
    static constexpr JsonMirror Journal::*mirror = &Journal::value;
    static constexpr const char* check_file = "include/format/quorvel/journal";
    static constexpr int check_line = 84;
    static bool values_pass(const Journal& record);
};

}  // namespace kiv::format
