#include "utils/date_number_text.hpp"

#include <charconv>
#include <regex>

namespace {

template <class Integer>
std::optional<Integer> parse(const std::string& text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars takes a minus but no plus
    if (first != last && *first == '+') {
        ++first;
        if (first != last && (*first == '-' || *first == '+')) return std::nullopt;
    }
    Integer value{};
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end != last || first == last) return std::nullopt;
    return value;
}

}  // namespace

namespace kiv::utils {

bool is_integer(std::string text) {
    static const std::regex pattern("^[+-]?\\d+$", std::regex::ECMAScript);
    return std::regex_match(text, pattern);
}

bool is_ymd(std::string text) {
    static const std::regex pattern("\\d{4}-\\d{2}-\\d{2}", std::regex::ECMAScript);
    return std::regex_match(text, pattern);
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
    if (text.size() > 10) text.resize(10);
    return text;
}

std::optional<std::int32_t> to_int32(const std::string& text) {
    return parse<std::int32_t>(text);
}

std::optional<std::uint32_t> to_uint32(const std::string& text) {
    if (!text.empty() && text.front() == '-') return std::nullopt;
    return parse<std::uint32_t>(text);
}

}  // namespace kiv::utils
