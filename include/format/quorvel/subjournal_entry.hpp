#pragma once
// The texts of a subsidiary-book entry as typed (the entry form and an edited table row) and
// how they become the nine keys the data service is sent: checked by shape first, then read
// into the widths the service stores (codes and amounts as signed 32-bit integers).
#include <json/value.h>

#include <array>
#include <cstdint>
#include <string>

#include "format/record_shape.hpp"

namespace kiv::format::subjournal {

struct EntryTexts {
    std::string date;  // "YYYY-MM-DD"
    std::string debit_account_code;
    std::string debit_money;
    std::string credit_account_code;
    std::string credit_money;
    std::uint32_t journal_description_id = 0;
    std::string journal_description;
    bool valid = false;
    bool always_on = false;
};

// The five shape checks in order: date, debit code, debit amount, credit code, credit amount.
std::array<bool, 5> shape_checks(const EntryTexts& texts);

// Writes "date" (the date at 00:00:00), both codes and amounts, "journal_description_id",
// "journal_description", "valid" and "always_on" into `value`. Nothing is written, and false is
// returned, when a shape check fails, no description is chosen (id 0) or a code or amount does
// not fit 32 bits (an eleven-digit amount).
bool write_entry(Json::Value& value, const EntryTexts& texts);
// The same into what a journal record sends (`Journal::value`).
bool write_entry(JsonMirror& value, const EntryTexts& texts);

}  // namespace kiv::format::subjournal
