#pragma once
// One journal entry (仕訳) as the data service sends and receives it.
//
// The named members are what readers use (tables, filters, exports); `value` is what is sent.
// They are not kept in step: code that changes what is sent writes keys of `value`.
#include <json/value.h>

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace kiv::format {

struct Journal {
    using Fields =
        std::tuple<std::uint32_t, std::string, std::uint32_t, std::string, std::uint32_t,
                   std::int32_t, std::uint32_t, std::string, std::uint32_t, std::int32_t,
                   std::uint32_t, std::string, std::string, std::string, bool, bool, std::string>;

    // Blank entry: numbers 0, texts empty, flags false; `value` holds the seventeen keys.
    Journal();
    // From fields, in the order of the members below; `value` gets exactly the seventeen keys.
    explicit Journal(Fields fields);
    // From one element of the service's answer: `value` keeps every key received (also keys
    // this record does not know). A missing key, a wrong JSON type or a date that is not
    // "YYYY-MM-DD hh:mm:ss" fails the assertion "[CHECK BOOLEAN] FALSE" (kiv::assert::Error).
    explicit Journal(Json::Value value);
    // From fields already checked against `value`, the element they were read from (the
    // streaming reader of a whole answer): `value` is kept as it stands.
    Journal(Fields fields, Json::Value value);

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
    std::string date;
    std::uint32_t debit_account_code = 0;
    std::string debit_account_name;
    std::uint32_t debit_account_category = 0;
    std::int32_t debit_money = 0;
    std::uint32_t credit_account_code = 0;
    std::string credit_account_name;
    std::uint32_t credit_account_category = 0;
    std::int32_t credit_money = 0;
    std::uint32_t journal_description_id = 0;
    std::string journal_description_name;
    std::string journal_description_classify;
    std::string journal_description;
    bool valid = false;
    bool always_on = false;
    std::string updated_at;
    Json::Value value;
};

// The JSON mirror that the generic row writes send.
inline const Json::Value& json_of(const Journal& record) {
    return record.value;
}

// How the list requests read a journal answer: element by element (journal_reader.hpp), never
// as one JSON document of the whole body, which for a year of 100,000 entries is several times
// the size of the records.
std::list<Journal> records_from_body(std::string_view body, std::type_identity<Journal>);

}  // namespace kiv::format
