#pragma once
// Calendar texts written by hand: g++ 12 has no <format>.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <list>
#include <optional>
#include <string>
#include <string_view>

namespace kiv::chrono {

// Zero-padded decimal of at least `width` digits.
std::string pad(long value, int width);

std::string format_ymd(std::chrono::year_month_day date);         // "2026-04-03"
std::string format_day(std::chrono::year_month_day date);         // "03"
std::string format_month_year(std::chrono::year_month_day date);  // "04/26"

// Local broken-down time of a wall-clock moment (thread-safe conversion).
std::tm local_tm(std::chrono::system_clock::time_point at);
// strftime-style format of a local moment.
std::string format_local(std::chrono::system_clock::time_point at, const char* format);

// The UTC calendar date of a moment.
std::chrono::year_month_day utc_date(std::chrono::system_clock::time_point at);
// A fiscal year runs from April to March and is named by the year it starts in.
std::int32_t fiscal_year(std::chrono::year_month_day date);

// "YYYY-MM-DD" with a valid calendar date, else nothing.
std::optional<std::chrono::year_month_day> parse_ymd(std::string_view text);

// A date as the standard library streams one: "2025-05-20", followed by
// " is not a valid date" for a day that does not exist (such as 2025-02-29).
std::string describe_ymd(std::chrono::year_month_day date);

// One entry per day of the date's month, first to last, with each day's weekday and the
// weekday's index within the month. The day of `date` plays no part.
std::list<std::chrono::year_month_weekday> month_weekdays(std::chrono::year_month_day date);
// 0 Sunday, 1 Monday, ..., 6 Saturday; any other number fails a check.
std::chrono::weekday to_weekday(int n);

// Calendar steps that keep the day number as it is: the result may name a day that does
// not exist (31 January + 1 month is "31 February"), its year and month are always valid.
std::chrono::year_month_day next_month(std::chrono::year_month_day date);
std::chrono::year_month_day prev_month(std::chrono::year_month_day date);
std::chrono::year_month_day next_year(std::chrono::year_month_day date);
std::chrono::year_month_day prev_year(std::chrono::year_month_day date);

}  // namespace kiv::chrono
