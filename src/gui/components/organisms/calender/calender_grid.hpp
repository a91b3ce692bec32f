#pragma once
// The days of one month laid out as the calendar picker shows them: six week rows of
// seven columns, Sunday first. Places before the 1st and after the last day stay empty.
#include <array>
#include <chrono>
#include <optional>

namespace kiv::gui::calender {

inline constexpr unsigned WEEK_ROWS = 6;
inline constexpr unsigned WEEK_DAYS = 7;

using WeekRow = std::array<std::optional<std::chrono::year_month_day>, WEEK_DAYS>;
using MonthGrid = std::array<WeekRow, WEEK_ROWS>;

// The grid of the month of `date`; the day of `date` plays no part.
MonthGrid month_grid(std::chrono::year_month_day date);

}  // namespace kiv::gui::calender
