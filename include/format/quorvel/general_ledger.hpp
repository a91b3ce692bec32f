#pragma once
// One line of the general ledger (総勘定元帳) of a closed period: a journal entry as posted to
// one account, with its counterpart account (相手科目). Only read; the data service spells the
// counterpart keys "corresponed_", and so do the members.
#include <json/value.h>

#include <cstdint>
#include <string>

namespace kiv::format {

struct GeneralLedger {
    // From one element of "/general_ledgers/json?journal_closed_id=". A missing key, a wrong
    // JSON type, or a `date` or `created_at` that is not "YYYY-MM-DD hh:mm:ss" fails the
    // assertion "[CHECK BOOLEAN] FALSE" (kiv::assert::Error). Every key received is kept.
    explicit GeneralLedger(Json::Value value);

    GeneralLedger(const GeneralLedger&) = default;
    GeneralLedger(GeneralLedger&&) = default;
    GeneralLedger& operator=(const GeneralLedger&) = default;
    GeneralLedger& operator=(GeneralLedger&&) = default;

    static bool is_valid(const Json::Value& value);

    std::uint32_t id = 0;
    std::uint32_t journal_closed_id = 0;
    std::string date;
    std::uint32_t account_code = 0;
    std::string account_name;
    std::uint32_t account_category = 0;
    std::uint32_t corresponed_account_code = 0;
    std::string corresponed_account_name;
    std::uint32_t corresponed_account_category = 0;
    std::string journal_description;
    std::int32_t debit_money = 0;
    std::int32_t credit_money = 0;
    std::string created_at;
    Json::Value json;
};

}  // namespace kiv::format
