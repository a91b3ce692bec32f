#pragma once
// A journal entry as typed (the journal form, the subsidiary-book form and an edited row of
// either table) and how it becomes the keys the data service is sent: checked first (the date
// must be a day of the calendar, the numbers must have their shape), then read into the widths
// the service stores (codes and amounts as signed 32-bit integers).
// This is the one place where an entry's money and codes are written into a record.
#include <json/value.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "format/record_shape.hpp"

namespace kiv::format::journal {

struct EntryTexts {
    std::string date;  // "YYYY-MM-DD"
    std::string debit_account_code;
    std::string debit_money;
    std::string credit_account_code;
    std::string credit_money;
    // The subsidiary book files every entry under a chosen journal description: its id must be
    // set (0 is none chosen) and is written. The journal's own entries carry none: the key is
    // neither checked nor written, so a row keeps the id the service sent.
    std::optional<std::uint32_t> journal_description_id;
    std::string journal_description;
    bool valid = false;
    bool always_on = false;
};

// The five checks in order: the date is a day of the calendar ("YYYY-MM-DD"), then the shapes
// of the debit code, debit amount, credit code and credit amount.
std::array<bool, 5> entry_checks(const EntryTexts& texts);

// Writes "date" (the date at 00:00:00), both codes and amounts, "journal_description_id" when
// the entry carries one, "journal_description", "valid" and "always_on" into `value`; every
// other key stays. Nothing is written, and false is returned, when one of the checks fails, a
// carried description id is 0, or a code or amount does not fit 32 bits (an eleven-digit
// amount). The description text is never checked.
bool write_entry(Json::Value& value, const EntryTexts& texts);
// The same into what a journal record sends (`Journal::value`).
bool write_entry(JsonMirror& value, const EntryTexts& texts);

}  // namespace kiv::format::journal
