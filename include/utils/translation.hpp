#pragma once
// Date-and-time texts of the data service turned into calendar dates.
#include <chrono>
#include <string>
#include <tuple>

namespace kiv::utils {

// Year, month and day of a "YYYY-MM-DD hh:mm:ss" text; the time is checked for shape only and
// the date is not checked for being real (month 13 gives a date that is not ok()). A text of
// another shape fails the assertion "[CHECK BOOLEAN] FALSE" (kiv::assert::Error).
std::chrono::year_month_day to_ymd(std::string text);

// Red, green and blue of a colour text "#" and six lower-case hexadecimal digits; another text
// fails the assertion "[CHECK BOOLEAN] FALSE" (kiv::assert::Error).
std::tuple<unsigned char, unsigned char, unsigned char> to_rgb(std::string color);

}  // namespace kiv::utils
