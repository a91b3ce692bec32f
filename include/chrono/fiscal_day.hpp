#pragma once
// The day an entry form starts on: today, kept inside the fiscal year the user is looking at
// (1 April of the year to 31 March of the next), so that an entry saved without touching the
// date never lands in another year than the one shown.
#include <chrono>
#include <cstdint>

namespace kiv::chrono {

// Today's UTC date; before the fiscal year its 1 April, after it its 31 March.
std::chrono::year_month_day today_in_fiscal_year(std::int32_t fiscal_year);
std::chrono::year_month_day today_in_fiscal_year(std::int32_t fiscal_year,
                                                 std::chrono::system_clock::time_point now);

}  // namespace kiv::chrono
