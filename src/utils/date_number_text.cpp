/*
 * Checks the shape of number and date texts, and trims or extends date texts. is_integer drops one
 * leading sign before calling is_number(). today_in_year takes the UTC day of now and clamps it
 * into the given year: it gives December 31 when now falls in a later year and January 1 when now
 * falls in an earlier one.
 */
#include "utils/date_number_text.hpp"

#include "utils/pattern.hpp"

namespace kiv::utils {

bool is_integer(std::string text) {
    const bool signed_text = !text.empty() && (text.front() == '+' || text.front() == '-');
    return is_number(signed_text ? text.substr(1) : text);
}

bool is_ymd(std::string text) {
    return pattern_detail::matches_shape(text, "dddd-dd-dd");
}

std::chrono::year_month_day today_in_year(std::chrono::year year) {
    return today_in_year(year, std::chrono::system_clock::now());
}

std::chrono::year_month_day today_in_year(std::chrono::year year,
                                          std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    year_month_day result{floor<days>(now)};
    if (result.year() > year) result = year / December / 31;
    if (result.year() < year) result = year / January / 1;
    return result;
}

std::string ymd_to_datetime(std::string text) {
    return text + " 00:00:00";
}

std::string to_date(std::string text) {
    // Keeps the first 10 characters, which is the date part of a "yyyy-mm-dd hh:mm:ss" text; a
    // shorter text is returned unchanged.
    if (text.size() > 10) text.resize(10);
    return text;
}

}  // namespace kiv::utils
