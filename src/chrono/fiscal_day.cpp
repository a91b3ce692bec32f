/*
 * Clamps the current UTC date into a fiscal year that runs from 1 April of that year to 31 March
 * of the next. The one-argument form reads the system clock, and the two-argument form takes the
 * time from the caller.
 */
#include "chrono/fiscal_day.hpp"

#include "chrono/calendar.hpp"

namespace kiv::chrono {

std::chrono::year_month_day today_in_fiscal_year(std::int32_t fiscal_year) {
    return today_in_fiscal_year(fiscal_year, std::chrono::system_clock::now());
}

std::chrono::year_month_day today_in_fiscal_year(std::int32_t fiscal_year,
                                                 std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    // For fiscal year 2023 the range is 2023-04-01 to 2024-03-31, so a now in 2025 returns
    // 2024-03-31.
    const year_month_day first{year{fiscal_year}, April, day{1}};
    const year_month_day last{year{fiscal_year + 1}, March, day{31}};
    const year_month_day today = utc_date(now);
    if (today < first) return first;
    if (today > last) return last;
    return today;
}

}  // namespace kiv::chrono
