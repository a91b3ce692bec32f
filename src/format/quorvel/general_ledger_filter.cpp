/*
 * Builds named filters over GeneralLedger lists. Each Named pairs a key such as
 * "date_from:2024-04-01" with a function that takes the list by value and returns the lines that
 * pass, in their order. Date bounds are turned into days once, when the filter is built.
 */
#include "format/quorvel/general_ledger_filter.hpp"

#include <chrono>

#include "utils/date_number_text.hpp"
#include "utils/translation.hpp"

namespace kiv::format::general_ledger::filter {

namespace {

// Matching lines are moved out of the by-value input, not copied.
template <class Keep>
std::function<std::list<GeneralLedger>(std::list<GeneralLedger>)> keeping(Keep keep) {
    return [keep](std::list<GeneralLedger> lines) {
        std::list<GeneralLedger> kept;
        for (auto& line : lines)
            if (keep(line)) kept.push_back(std::move(line));
        return kept;
    };
}

// Compared year, then month, then day: a month 13 counts as later than every December.
std::chrono::year_month_day day_of(const std::string& datetime) {
    return kiv::utils::to_ymd(datetime);
}

}  // namespace

// The bound goes through ymd_to_datetime and to_ymd so it compares as a day, like each line's
// date. The test is inclusive and ignores the time of day.
Named date_from(std::string text) {
    const auto bound = day_of(kiv::utils::ymd_to_datetime(text));
    return {"date_from:" + text,
            keeping([bound](const GeneralLedger& line) { return day_of(line.date) >= bound; })};
}

// Inclusive as well: a line dated on the bound day at any hour is kept.
Named date_to(std::string text) {
    const auto bound = day_of(kiv::utils::ymd_to_datetime(text));
    return {"date_to:" + text,
            keeping([bound](const GeneralLedger& line) { return day_of(line.date) <= bound; })};
}

Named account_code(unsigned int code) {
    return {"account_code:" + std::to_string(code),
            keeping([code](const GeneralLedger& line) { return line.account_code == code; })};
}

// Matches the corresponed_account_code field exactly.
Named correspond_code(unsigned int code) {
    return {"correspond_code:" + std::to_string(code), keeping([code](const GeneralLedger& line) {
                return line.corresponed_account_code == code;
            })};
}

// Substring match; an empty text matches every line, since find("") returns 0.
Named description(std::string text) {
    return {"description:" + text, keeping([text](const GeneralLedger& line) {
                return line.journal_description.find(text) != std::string::npos;
            })};
}

}  // namespace kiv::format::general_ledger::filter
