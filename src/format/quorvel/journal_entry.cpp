/*
 * Checks the texts a user typed for a journal entry and writes them into a JSON value.
 * entry_checks runs five format checks. write_entry requires all of them and a nonzero description
 * id when one is given, then converts the numbers. Nothing is written unless every step passes.
 * The JsonMirror overload writes into a scratch object first and copies the result across key by
 * key.
 */
#include "format/quorvel/journal_entry.hpp"

#include <algorithm>

#include "chrono/calendar.hpp"
#include "utils/date_number_text.hpp"
#include "utils/pattern.hpp"

namespace kiv::format::journal {

// Results follow the order date, debit code, debit money, credit code, credit money.
std::array<bool, 5> entry_checks(const EntryTexts& texts) {
    // The shape alone lets 2027-02-29 or 2026-13-45 through, and a service that does not check
    // would store a day that does not exist.
    return {kiv::chrono::parse_ymd(texts.date).has_value(),
            kiv::utils::is_number(texts.debit_account_code),
            kiv::utils::is_integer(texts.debit_money),
            kiv::utils::is_number(texts.credit_account_code),
            kiv::utils::is_integer(texts.credit_money)};
}

bool write_entry(Json::Value& value, const EntryTexts& texts) {
    const auto checks = entry_checks(texts);
    if (!std::all_of(checks.begin(), checks.end(), [](bool passed) { return passed; }))
        return false;
    // An id given as 0 refuses the entry; an absent id is allowed.
    if (texts.journal_description_id && *texts.journal_description_id == 0) return false;
    const auto debit_code = kiv::utils::to_int32(texts.debit_account_code);
    const auto debit = kiv::utils::to_int32(texts.debit_money);
    const auto credit_code = kiv::utils::to_int32(texts.credit_account_code);
    const auto credit = kiv::utils::to_int32(texts.credit_money);
    // Each conversion is checked, and an empty result refuses the entry before any key is written.
    if (!debit_code || !debit || !credit_code || !credit) return false;

    // The date is stored in the date-time form that ymd_to_datetime makes from the YYYY-MM-DD
    // text.
    value["date"] = kiv::utils::ymd_to_datetime(texts.date);
    value["debit_account_code"] = Json::Int(*debit_code);
    value["debit_money"] = Json::Int(*debit);
    value["credit_account_code"] = Json::Int(*credit_code);
    value["credit_money"] = Json::Int(*credit);
    // Without an id the key is left untouched, so an id already in value stays.
    if (texts.journal_description_id)
        value["journal_description_id"] = Json::UInt(*texts.journal_description_id);
    value["journal_description"] = texts.journal_description;
    value["valid"] = texts.valid;
    value["always_on"] = texts.always_on;
    return true;
}

// On failure the mirror is left as it was, because writing happens in a scratch object first.
bool write_entry(JsonMirror& value, const EntryTexts& texts) {
    Json::Value written(Json::objectValue);
    if (!write_entry(written, texts)) return false;
    for (const std::string& key : written.getMemberNames()) value[key] = written[key];
    return true;
}

}  // namespace kiv::format::journal
