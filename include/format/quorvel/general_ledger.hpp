#pragma once
// One line of the general ledger (総勘定元帳) of a closed period: a journal entry as posted to
// one account, with its counterpart account (相手科目). Only read; the data service spells the
// counterpart keys "corresponed_", and so do the members.
#include <json/value.h>

#include <array>
#include <cstdint>
#include <string>

#include "format/record_shape.hpp"

namespace kiv::format {

struct GeneralLedger {
    // Zeros and empty texts (a slot for the reader to fill).
    GeneralLedger() = default;
    // From one element of "/general_ledgers/json?journal_closed_id=". A missing key, a wrong
    // JSON type, or a `date` or `created_at` that is not "YYYY-MM-DD hh:mm:ss" fails the
    // assertion "[CHECK BOOLEAN] FALSE" (kiv::assert::Error). Every key received is kept
    // (`json_of(line)`).
    explicit GeneralLedger(Json::Value value);

    GeneralLedger(const GeneralLedger&) = default;
    GeneralLedger(GeneralLedger&&) = default;
    GeneralLedger& operator=(const GeneralLedger&) = default;
    GeneralLedger& operator=(GeneralLedger&&) = default;

    static bool is_valid(const Json::Value& value);

    std::uint32_t id = 0;
    std::uint32_t journal_closed_id = 0;
    CompactText date;
    std::uint32_t account_code = 0;
    CompactText account_name;
    std::uint32_t account_category = 0;
    std::uint32_t corresponed_account_code = 0;
    CompactText corresponed_account_name;
    std::uint32_t corresponed_account_category = 0;
    CompactText journal_description;
    std::int32_t debit_money = 0;
    std::int32_t credit_money = 0;
    CompactText created_at;
    JsonMirror json;
};

template <>
struct RecordShape<GeneralLedger> {
    static constexpr std::array<RecordKey<GeneralLedger>, 13> keys = {{
        {"id", &GeneralLedger::id},
        {"journal_closed_id", &GeneralLedger::journal_closed_id},
        {"date", &GeneralLedger::date},
        {"account_code", &GeneralLedger::account_code},
        {"account_name", &GeneralLedger::account_name},
        {"account_category", &GeneralLedger::account_category},
        {"corresponed_account_code", &GeneralLedger::corresponed_account_code},
        {"corresponed_account_name", &GeneralLedger::corresponed_account_name},
        {"corresponed_account_category", &GeneralLedger::corresponed_account_category},
        {"journal_description", &GeneralLedger::journal_description},
        {"debit_money", &GeneralLedger::debit_money},
        {"credit_money", &GeneralLedger::credit_money},
        {"created_at", &GeneralLedger::created_at},
    }};
    static constexpr JsonMirror GeneralLedger::*mirror = &GeneralLedger::json;
    static constexpr const char* check_file = "include/format/quorvel/general_ledger";
    static constexpr int check_line = 60;
    static bool values_pass(const GeneralLedger& record);
};

}  // namespace kiv::format
