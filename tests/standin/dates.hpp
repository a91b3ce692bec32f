#pragma once
// Dates as the data service writes them: "YYYY-MM-DD hh:mm:ss" texts and April-to-March fiscal
// years named by the calendar year they start in.
#include <optional>
#include <string>

namespace standin {

// "YYYY-MM-DD..." -> the fiscal year of that date
std::optional<int> fiscal_year_of(const std::string& date);
// The leading "YYYY" of a text as a number, whatever follows it.
std::optional<int> leading_year(const std::string& text);
// the current fiscal year by the UTC calendar date
int current_fiscal_year();
// "YYYY-MM-DD hh:mm:ss" of the current UTC time
std::string now_text();
// whether the whole text is "\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}"
bool is_datetime(const std::string& text);
// "YYYY-MM-DD <time>"
std::string date_text(int year, unsigned month, unsigned day, const char* time = "00:00:00");
// The same date-time one calendar year later; 29 February becomes 28 February.
std::string one_year_later(const std::string& datetime);
// The date `offset` days after 1 April of the fiscal year, at midnight.
std::string day_of_fiscal_year(int fiscal_year, unsigned offset);

}  // namespace standin
