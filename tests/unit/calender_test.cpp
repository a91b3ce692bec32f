#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assert/assert.hpp"
#include "chrono/calendar.hpp"
#include "cout_capture.hpp"
#include "gui/components/organisms/calender/calender_grid.hpp"

using namespace std::chrono;

namespace {

year_month_day ymd(int y, unsigned m, unsigned d) {
    return year{y} / month{m} / day{d};
}

// The grid as the picker shows it: "01".."31", "" for an empty place.
std::vector<std::vector<std::string>> texts(const kiv::gui::calender::MonthGrid& grid) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : grid) {
        auto& out = rows.emplace_back();
        for (const auto& place : row) out.push_back(place ? kiv::chrono::format_day(*place) : "");
    }
    return rows;
}

}  // namespace

TEST(CalenderSteps, KeepTheDayAndWrapMonthsIntoYears) {
    struct Case {
        const char* step;
        year_month_day from, to;
        const char* label;
    };
    const std::vector<Case> cases = {
        {"next_month", ymd(2025, 1, 31), ymd(2025, 2, 31), "02/25"},  // no such day, kept
        {"next_month", ymd(2025, 2, 31), ymd(2025, 3, 31), "03/25"},
        {"next_month", ymd(2024, 12, 5), ymd(2025, 1, 5), "01/25"},
        {"prev_month", ymd(2025, 1, 5), ymd(2024, 12, 5), "12/24"},
        {"prev_month", ymd(2025, 3, 1), ymd(2025, 2, 1), "02/25"},
        {"next_year", ymd(2024, 2, 29), ymd(2025, 2, 29), "02/25"},  // no such day, kept
        {"prev_year", ymd(2000, 1, 1), ymd(1999, 1, 1), "01/99"},
    };
    for (const auto& c : cases) {
        const std::string step = c.step;
        const auto to = step == "next_month"   ? kiv::chrono::next_month(c.from)
                        : step == "prev_month" ? kiv::chrono::prev_month(c.from)
                        : step == "next_year"  ? kiv::chrono::next_year(c.from)
                                               : kiv::chrono::prev_year(c.from);
        EXPECT_EQ(to, c.to) << step << " " << kiv::chrono::format_ymd(c.from);
        EXPECT_TRUE(to.year().ok() && to.month().ok());
        EXPECT_EQ(kiv::chrono::format_month_year(to), c.label);
    }
    // Twelve months on is one year on; a step there and back restores the date.
    auto d = ymd(2023, 7, 31);
    for (int i = 0; i < 12; ++i) d = kiv::chrono::next_month(d);
    EXPECT_EQ(d, ymd(2024, 7, 31));
    EXPECT_EQ(kiv::chrono::prev_month(kiv::chrono::next_month(ymd(2025, 1, 31))), ymd(2025, 1, 31));
}

TEST(CalenderSteps, DescribeMarksDaysThatDoNotExist) {
    EXPECT_EQ(kiv::chrono::describe_ymd(ymd(2025, 5, 20)), "2025-05-20");
    EXPECT_EQ(kiv::chrono::describe_ymd(ymd(2025, 2, 29)), "2025-02-29 is not a valid date");
}

TEST(CalenderWeekdays, MonthWeekdaysListsEveryDayOfTheMonth) {
    struct Case {
        year_month_day date;
        std::size_t days;
        weekday first;
    };
    const std::vector<Case> cases = {
        {ymd(2025, 6, 17), 30, Sunday},   // the day of the date plays no part
        {ymd(2024, 2, 1), 29, Thursday},  // leap year
        {ymd(2025, 2, 28), 28, Saturday},
        {ymd(1900, 2, 1), 28, Thursday},   // divisible by 100: common year
        {ymd(2000, 2, 1), 29, Tuesday},    // divisible by 400: leap year
        {ymd(2025, 2, 31), 28, Saturday},  // a date that does not exist still names its month
    };
    for (const auto& c : cases) {
        const auto days = kiv::chrono::month_weekdays(c.date);
        ASSERT_EQ(days.size(), c.days) << kiv::chrono::format_ymd(c.date);
        EXPECT_EQ(days.front().weekday(), c.first);
        EXPECT_EQ(days.front().index(), 1u);
        unsigned n = 1;
        for (const auto& d : days) {
            EXPECT_EQ(year_month_day{sys_days{d}}, (c.date.year() / c.date.month() / day{n}));
            ++n;
        }
    }
}

TEST(CalenderWeekdays, ToWeekdayCountsFromSundayAndRefusesOtherNumbers) {
    EXPECT_EQ(kiv::chrono::to_weekday(0), Sunday);
    EXPECT_EQ(kiv::chrono::to_weekday(3), Wednesday);
    EXPECT_EQ(kiv::chrono::to_weekday(6), Saturday);
    for (int bad : {-1, 7}) {
        const kiv::test::CheckRun run = kiv::test::run_check([&] { kiv::chrono::to_weekday(bad); });
        EXPECT_NE(run.report, "");
        EXPECT_NE(run.printed.find("[CHECK BOOLEAN] FALSE"), std::string::npos);
    }
}

TEST(CalenderGrid, MonthStartingOnSundayFillsTheFirstPlace) {
    // June 2025 starts on a Sunday and has 30 days.
    const auto rows = texts(kiv::gui::calender::month_grid(ymd(2025, 6, 15)));
    EXPECT_EQ(rows[0], (std::vector<std::string>{"01", "02", "03", "04", "05", "06", "07"}));
    EXPECT_EQ(rows[4], (std::vector<std::string>{"29", "30", "", "", "", "", ""}));
    EXPECT_EQ(rows[5], std::vector<std::string>(7, ""));
}

TEST(CalenderGrid, ThirtyOneDayMonthStartingOnSaturdayUsesAllSixRows) {
    // March 2025 starts on a Saturday and has 31 days.
    const auto rows = texts(kiv::gui::calender::month_grid(ymd(2025, 3, 1)));
    EXPECT_EQ(rows[0], (std::vector<std::string>{"", "", "", "", "", "", "01"}));
    EXPECT_EQ(rows[1][0], "02");
    EXPECT_EQ(rows[5], (std::vector<std::string>{"30", "31", "", "", "", "", ""}));
}

TEST(CalenderGrid, FebruaryOfCommonAndLeapYears) {
    // February 2015 starts on a Sunday and has 28 days: exactly four rows.
    const auto common = texts(kiv::gui::calender::month_grid(ymd(2015, 2, 1)));
    EXPECT_EQ(common[0][0], "01");
    EXPECT_EQ(common[3][6], "28");
    EXPECT_EQ(common[4], std::vector<std::string>(7, ""));
    EXPECT_EQ(common[5], std::vector<std::string>(7, ""));
    // February 2024 starts on a Thursday and ends with the 29th, a Thursday.
    const auto leap = texts(kiv::gui::calender::month_grid(ymd(2024, 2, 10)));
    EXPECT_EQ(leap[0], (std::vector<std::string>{"", "", "", "", "01", "02", "03"}));
    EXPECT_EQ(leap[4], (std::vector<std::string>{"25", "26", "27", "28", "29", "", ""}));
    // Every place holds the date of its own year and month.
    const auto grid = kiv::gui::calender::month_grid(ymd(2024, 2, 10));
    EXPECT_EQ(*grid[4][4], ymd(2024, 2, 29));
    EXPECT_EQ(*grid[0][4], ymd(2024, 2, 1));
}
