// The entry form's starting day stays inside the fiscal year shown (April to March).
#include "chrono/fiscal_day.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "chrono/calendar.hpp"

namespace {

std::chrono::system_clock::time_point at(int y, unsigned m, unsigned d, int hour = 12) {
    using namespace std::chrono;
    return sys_days{year{y} / month{m} / day{d}} + hours{hour};
}

}  // namespace

TEST(FiscalDay, TodayIsKeptInsideTheFiscalYear) {
    struct Case {
        std::chrono::system_clock::time_point now;
        int fiscal_year;
        const char* expected;
    };
    const std::vector<Case> cases{
        {at(2025, 6, 15), 2025, "2025-06-15"},
        {at(2026, 2, 10), 2025, "2026-02-10"},  // still fiscal 2025
        {at(2026, 3, 31, 23), 2025, "2026-03-31"},
        {at(2026, 4, 1, 0), 2025, "2026-03-31"},  // the next year has begun
        {at(2027, 8, 1), 2024, "2025-03-31"},     // a past year: its last day
        {at(2025, 3, 31), 2025, "2025-04-01"},    // a future year: its first day
        {at(2024, 11, 2), 2030, "2030-04-01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kiv::chrono::format_ymd(kiv::chrono::today_in_fiscal_year(c.fiscal_year, c.now)),
                  c.expected)
            << c.expected;
}
