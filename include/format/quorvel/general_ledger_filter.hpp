#pragma once
// The named filters of the general-ledger table: a key as the filter's breadcrumb shows it and
// a transform that keeps the lines that pass, in their order. The table applies every
// installed filter in turn, so they combine as a conjunction.
#include <functional>
#include <list>
#include <string>
#include <utility>

#include "format/quorvel/general_ledger.hpp"

namespace kiv::format::general_ledger::filter {

using Named =
    std::pair<std::string, std::function<std::list<GeneralLedger>(std::list<GeneralLedger>)>>;

// "date_from:" + text; lines dated on or after the text's day (time of day ignored). The
// text must be "YYYY-MM-DD" in shape.
Named date_from(std::string text);
// "date_to:" + text; lines dated on or before the text's day.
Named date_to(std::string text);
// "account_code:" + code in decimal; lines of that account.
Named account_code(unsigned int code);
// "correspond_code:" + code in decimal; lines whose counterpart account has that code.
Named correspond_code(unsigned int code);
// "description:" + text; lines whose description contains the text (bytes, case-sensitive).
Named description(std::string text);

}  // namespace kiv::format::general_ledger::filter
