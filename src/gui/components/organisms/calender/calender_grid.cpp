#include "gui/components/organisms/calender/calender_grid.hpp"

#include "chrono/calendar.hpp"

namespace kiv::gui::calender {

MonthGrid month_grid(std::chrono::year_month_day date) {
    const auto weekdays = kiv::chrono::month_weekdays(date);
    auto cursor = weekdays.begin();
    MonthGrid grid{};
    for (auto& row : grid) {
        for (unsigned column = 0; column < WEEK_DAYS; ++column) {
            // Until the weekday of the 1st comes round the places stay empty; from then on
            // consecutive days fill consecutive places.
            if (cursor != weekdays.end() &&
                cursor->weekday() == kiv::chrono::to_weekday(static_cast<int>(column))) {
                row[column] = std::chrono::year_month_day{std::chrono::sys_days{*cursor}};
                ++cursor;
            }
        }
    }
    return grid;
}

}  // namespace kiv::gui::calender
