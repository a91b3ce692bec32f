/*
 * Formats, parses and steps calendar dates built on std::chrono::year_month_day. Numbers are
 * zero-padded through pad. Local times go through localtime_r and put_time, and UTC dates come
 * from flooring a system_clock time to whole days. parse_ymd accepts only real dates. The month
 * and year steps keep the day unchanged, so they can yield a date whose ok() is false, which
 * describe_ymd then reports.
 */
#include "chrono/calendar.hpp"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "assert/assert.hpp"

namespace kiv::chrono {

// Pads the absolute value with leading zeros and puts any minus sign in front of the padding, so
// pad(-5, 3) gives "-005". Wider numbers are never cut: pad(12345, 4) stays "12345".
std::string pad(long value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

std::string format_ymd(std::chrono::year_month_day date) {
    return pad(static_cast<int>(date.year()), 4) + "-" +
           pad(static_cast<unsigned>(date.month()), 2) + "-" +
           pad(static_cast<unsigned>(date.day()), 2);
}

std::string format_day(std::chrono::year_month_day date) {
    return pad(static_cast<unsigned>(date.day()), 2);
}

// In C++, % keeps the sign of the dividend, so a negative year gives a negative remainder; adding
// 100 maps -1 to 99. For example, March 2024 gives "03/24".
std::string format_month_year(std::chrono::year_month_day date) {
    int year = static_cast<int>(date.year()) % 100;
    if (year < 0) year += 100;
    return pad(static_cast<unsigned>(date.month()), 2) + "/" + pad(year, 2);
}

// Drops the sub-second part before converting. The zero-initialized tm is the result if
// localtime_r does not fill it.
std::tm local_tm(std::chrono::system_clock::time_point at) {
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(at));
    std::tm out{};
    localtime_r(&seconds, &out);
    return out;
}

std::string format_local(std::chrono::system_clock::time_point at, const char* format) {
    const std::tm tm = local_tm(at);
    std::ostringstream out;
    out << std::put_time(&tm, format);
    return out.str();
}

// Flooring to days, not truncating, puts a time before the epoch on the previous UTC day.
std::chrono::year_month_day utc_date(std::chrono::system_clock::time_point at) {
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(at)};
}

// Fiscal years start in April, so January to March belong to the year before: 2024-02-10 gives
// 2023 and 2024-04-01 gives 2024.
std::int32_t fiscal_year(std::chrono::year_month_day date) {
    const int year = static_cast<int>(date.year());
    return static_cast<unsigned>(date.month()) > 3 ? year : year - 1;
}

// Accepts exactly YYYY-MM-DD. The digit loop runs before from_chars, so a sign or a space inside a
// field refuses the text. date.ok() then refuses days such as 2023-02-29.
std::optional<std::chrono::year_month_day> parse_ymd(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](std::size_t from, std::size_t len) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + len; ++i)
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
        std::from_chars(text.data() + from, text.data() + from + len, value);
        return value;
    };
    auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (!y || !m || !d) return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year{*y},
                                     std::chrono::month{static_cast<unsigned>(*m)},
                                     std::chrono::day{static_cast<unsigned>(*d)}};
    if (!date.ok()) return std::nullopt;
    return date;
}

std::string describe_ymd(std::chrono::year_month_day date) {
    std::string text = format_ymd(date);
    if (!date.ok()) text += " is not a valid date";
    return text;
}

// Lists one entry per day of the month: 28 for February 2023 and 29 for February 2024. Each entry
// holds that day's weekday and its index within the month.
std::list<std::chrono::year_month_weekday> month_weekdays(std::chrono::year_month_day date) {
    using namespace std::chrono;
    const year_month month_of{date.year(), date.month()};
    const sys_days first{month_of / day{1}};
    const sys_days final_day{month_of / std::chrono::last};
    std::list<year_month_weekday> weekdays;
    for (sys_days at = first; at <= final_day; at += std::chrono::days{1})
        weekdays.emplace_back(at);
    return weekdays;
}

// Uses std::chrono's encoding, where 0 is Sunday and 6 is Saturday. Any other n fails the
// check_boolean assertion.
std::chrono::weekday to_weekday(int n) {
    kiv::assert::check_boolean(n >= 0 && n <= 6, "include/chrono/calender", __LINE__);
    return std::chrono::weekday{static_cast<unsigned>(n)};
}

namespace {
// t is the zero-based month plus k. For January with k = -1: t = -1, so years = -((1 + 11) / 12) =
// -1 and month = -1 + 12 + 1 = 12. The day is kept, so 31 January stepped by +1 gives a 31
// February whose ok() is false.
std::chrono::year_month_day step_months(std::chrono::year_month_day date, int k) {
    const int t = static_cast<int>(static_cast<unsigned>(date.month())) - 1 + k;
    // floor division: January - 1 month is December of the year before
    const int years = t >= 0 ? t / 12 : -((-t + 11) / 12);
    const int month = t - 12 * years + 1;
    return std::chrono::year_month_day{date.year() + std::chrono::years{years},
                                       std::chrono::month{static_cast<unsigned>(month)},
                                       date.day()};
}
}  // namespace

std::chrono::year_month_day next_month(std::chrono::year_month_day date) {
    return step_months(date, 1);
}

std::chrono::year_month_day prev_month(std::chrono::year_month_day date) {
    return step_months(date, -1);
}

// Keeps month and day, so 2024-02-29 becomes 2025-02-29, which is not ok().
std::chrono::year_month_day next_year(std::chrono::year_month_day date) {
    return {date.year() + std::chrono::years{1}, date.month(), date.day()};
}

std::chrono::year_month_day prev_year(std::chrono::year_month_day date) {
    return {date.year() - std::chrono::years{1}, date.month(), date.day()};
}

}  // namespace kiv::chrono
