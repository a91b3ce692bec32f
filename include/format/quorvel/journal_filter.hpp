#pragma once
// Named filters over journal entries: a key that says what is kept ("valid:1",
// "date_from:2024-04-01") and a function that returns copies of the entries of a list that
// pass, in their order. The journal filter hands them to the journal table, which applies
// every filter in force, one after the other.
#include <chrono>
#include <functional>
#include <list>
#include <string>
#include <utility>

#include "format/quorvel/journal.hpp"

namespace kiv::utils {

// The calendar date of a "YYYY-MM-DD" text (read through its midnight date-time); month and
// day are not range-tested ("2024-13-45" sorts after every real day of 2024). A text of
// another shape fails the assertion "[CHECK BOOLEAN] FALSE" (kiv::assert::Error).
std::chrono::year_month_day date_to_ymd(std::string text);

}  // namespace kiv::utils

namespace kiv::format::journal {

using NamedFilter = std::pair<std::string, std::function<std::list<Journal>(std::list<Journal>)>>;

namespace filter {

// The date builders take a "YYYY-MM-DD" text (their callers check it) and keep the entries
// whose calendar day is on or after (from) or on or before (to) it; the time of day is never
// looked at. An entry whose `updated_at` is not a date-time (the service may leave it empty)
// is passed over by the two updated-at filters.
NamedFilter date_from(std::string text);
NamedFilter date_to(std::string text);
NamedFilter updated_at_from(std::string text);
NamedFilter updated_at_to(std::string text);
NamedFilter debit_account_code(unsigned int code);
NamedFilter credit_account_code(unsigned int code);
// Keeps the entries whose description contains the text (byte-wise, case-sensitive; the
// empty text keeps every entry).
NamedFilter description(std::string text);
NamedFilter valid(bool flag);
NamedFilter always_on(bool flag);

}  // namespace filter
}  // namespace kiv::format::journal
