#pragma once
// What the journal's inputs do with the texts the user typed: shape tests for a signed whole
// number and a calendar date, a default date inside a year, the date-time text the data service
// stores, and the conversion of a checked number text into the record's exact width.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "utils/number.hpp"

namespace kiv::utils {

// An optional sign, then one or more decimal digits, nothing else ("+0", "-15", "000123").
// The value may not fit any integer type: the caller converts with to_int32 (utils/number.hpp).
bool is_integer(std::string text);
// "YYYY-MM-DD" in shape only: month and day are not range-tested ("2025-13-45" passes).
bool is_ymd(std::string text);

// Today's UTC calendar date, clamped into the calendar year: a later year gives its
// 31 December, an earlier one its 1 January.
std::chrono::year_month_day today_in_year(std::chrono::year year);
std::chrono::year_month_day today_in_year(std::chrono::year year,
                                          std::chrono::system_clock::time_point now);

// The date text followed by " 00:00:00", untested.
std::string ymd_to_datetime(std::string text);
// The first ten characters ("YYYY-MM-DD" of a date-time text), or the whole text if shorter.
std::string to_date(std::string text);

}  // namespace kiv::utils
