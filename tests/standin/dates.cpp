/*
 * Reads and writes "YYYY-MM-DD hh:mm:ss" texts and fiscal years that run April to March, named by
 * the calendar year they start in. January to March belong to the previous year's fiscal year.
 * Current times come from std::chrono's system clock as UTC calendar values. Parsing uses
 * from_chars and sscanf, and date arithmetic uses chrono's day counts.
 */
#include "dates.hpp"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace standin {

// Only the first four characters are parsed. "2024-05-01" gives 2024, "-123" is refused by the
// sign check, and "20a4" fails because ptr stops early.
std::optional<int> leading_year(const std::string& text) {
    if (text.size() < 4) return std::nullopt;
    int year = 0;
    const char* end = text.data() + 4;
    auto [ptr, error] = std::from_chars(text.data(), end, year);
    if (error != std::errc() || ptr != end || text[0] == '-' || text[0] == '+') return std::nullopt;
    return year;
}

std::optional<int> fiscal_year_of(const std::string& date) {
    int y = 0, m = 0;
    // "2025-02-10" gives 2024 (February is before April) and "2025-04-01" gives 2025. A month
    // outside 1..12 or a text that does not scan gives nothing.
    if (std::sscanf(date.c_str(), "%4d-%2d", &y, &m) != 2 || m < 1 || m > 12) return std::nullopt;
    return m >= 4 ? y : y - 1;
}

int current_fiscal_year() {
    using namespace std::chrono;
    // system_clock counts UTC, so the fiscal year switches at UTC midnight on 1 April.
    const year_month_day today{floor<days>(system_clock::now())};
    const int y = int(today.year());
    return unsigned(today.month()) >= 4 ? y : y - 1;
}

std::string now_text() {
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    const year_month_day date{floor<days>(now)};
    // The time of day is the time since the day's UTC midnight.
    const hh_mm_ss time{now - floor<days>(now)};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), long(time.hours().count()),
                  long(time.minutes().count()), long(time.seconds().count()));
    return text;
}

bool is_datetime(const std::string& text) {
    // Checks the fixed layout only, not calendar validity, so "2024-13-45 99:99:99" passes.
    if (text.size() != 19) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 4 || i == 7) {
            if (c != '-') return false;
        } else if (i == 10) {
            if (c != ' ') return false;
        } else if (i == 13 || i == 16) {
            if (c != ':') return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

std::string date_text(int year, unsigned month, unsigned day, const char* time) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %s", year, month, day, time);
    return text;
}

std::string one_year_later(const std::string& datetime) {
    int y = 0;
    unsigned m = 0, d = 0;
    // A text that does not start with year, month and day comes back unchanged.
    if (std::sscanf(datetime.c_str(), "%4d-%2u-%2u", &y, &m, &d) != 3) return datetime;
    // The following year is never a leap year, so "2024-02-29 10:00:00" becomes "2025-02-28
    // 10:00:00".
    if (m == 2 && d == 29) d = 28;
    // The time is whatever follows position 11. A date-only text gets midnight.
    const std::string time = datetime.size() > 11 ? datetime.substr(11) : "00:00:00";
    return date_text(y + 1, m, d, time.c_str());
}

std::string day_of_fiscal_year(int fiscal_year, unsigned offset) {
    using namespace std::chrono;
    // chrono does the day arithmetic, so fiscal year 2024 with offset 30 gives "2024-05-01
    // 00:00:00". Offsets past the year's end roll on into the next calendar dates.
    const sys_days first{year{fiscal_year} / April / 1};
    const year_month_day date{first + days{offset}};
    return date_text(int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

}  // namespace standin
