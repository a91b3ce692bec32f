#pragma once
// Reads the data service's journal answer (a JSON array of entries) one element at a time,
// without a document of the whole body: an answer of 100,000 entries is tens of megabytes, and
// a full JSON document of it several times that.
//
// Each element is checked as Journal(Json::Value) checks it, in the same order (an object, every
// key present, every key of its JSON type, then the date's shape); the first element that fails
// ends the read with that record's assertion (its line on standard output, kiv::assert::Error),
// so no partial result is used. A body that is not JSON fails "[JSON] PARCE ERROR "; JSON that is
// not an array throws std::runtime_error("[JSON] BODY IS NOT AN ARRAY").
#include <cstdint>
#include <functional>
#include <list>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "format/quorvel/journal.hpp"

namespace kiv::format {

// One checked element. The views point into the reader's buffers and hold only during the call.
struct JournalView {
    std::uint32_t id = 0;
    std::string_view date;
    std::uint32_t debit_account_code = 0;
    std::string_view debit_account_name;
    std::uint32_t debit_account_category = 0;
    std::int32_t debit_money = 0;
    std::uint32_t credit_account_code = 0;
    std::string_view credit_account_name;
    std::uint32_t credit_account_category = 0;
    std::int32_t credit_money = 0;
    std::uint32_t journal_description_id = 0;
    std::string_view journal_description_name;
    std::string_view journal_description_classify;
    std::string_view journal_description;
    bool valid = false;
    bool always_on = false;
    std::string_view updated_at;
    // the element as received, for a record that keeps every key
    std::string_view element;
};

// Calls `visit` for every element, in array order.
void read_journal_array(std::string_view body,
                        const std::function<void(const JournalView&)>& visit);

// The records of the answer, in array order; each keeps the element, every key included, as
// its `value`, as Journal(Json::Value) does.
std::list<Journal> read_journal_list(std::string_view body);

}  // namespace kiv::format
