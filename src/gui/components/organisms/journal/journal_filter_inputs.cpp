/*
 * Defines read_flag and builds the nine input operations of the journal filter. Each operation
 * pairs a check of the row's text with the filter it makes. Dates must be year-month-day, codes
 * must read as codes, flags go through read_flag, and the description takes any text. All nine
 * share mod, tag, the insert callback and the weak key list.
 */
#include "gui/components/organisms/journal/journal_filter_inputs.hpp"

#include <array>

#include "format/quorvel/subjournal_filter.hpp"
#include "utils/date_number_text.hpp"

namespace kiv::gui::journal {

namespace {

namespace filter = kiv::format::journal::filter;
using kiv::gui::read_as;
using kiv::gui::shaped;
// The codes are read as signed 32-bit numbers; digits beyond that range are refused like any
// other text that is not a code.
using kiv::format::subjournal::read_code;

}  // namespace

// The comparison is exact, so " true" or "True" gives nullopt and the row refuses it.
std::optional<bool> read_flag(const std::string& text) {
    // Static, so each list is built once.
    static const std::array<const char*, 4> true_words{"true", "TRUE", "1", "真"};
    static const std::array<const char*, 4> false_words{"false", "FALSE", "0", "偽"};
    for (const char* word : true_words)
        if (text == word) return true;
    for (const char* word : false_words)
        if (text == word) return false;
    // Reached only when the text matched none of the eight words.
    return std::nullopt;
}

// Initialised in row order, the same order journal_rows lays the rows out.
FilterInputs::FilterInputs(kiv::gui::MOD mod, FilterInsertCallback insert_fc,
                           std::weak_ptr<std::list<std::string>> keys, const std::string& tag)
    : insert_date_from_fc(mod, tag, insert_fc, keys, shaped(kiv::utils::is_ymd, filter::date_from)),
      insert_date_to_fc(mod, tag, insert_fc, keys, shaped(kiv::utils::is_ymd, filter::date_to)),
      insert_debit_account_code_fc(mod, tag, insert_fc, keys,
                                   read_as(read_code, filter::debit_account_code)),
      insert_credit_account_code_fc(mod, tag, insert_fc, keys,
                                    read_as(read_code, filter::credit_account_code)),
      insert_description_fc(mod, tag, insert_fc, keys, kiv::gui::any_text(filter::description)),
      insert_valid_fc(mod, tag, insert_fc, keys, read_as(read_flag, filter::valid)),
      insert_always_on_fc(mod, tag, insert_fc, keys, read_as(read_flag, filter::always_on)),
      insert_updated_at_from_fc(mod, tag, insert_fc, keys,
                                shaped(kiv::utils::is_ymd, filter::updated_at_from)),
      insert_updated_at_to_fc(mod, tag, insert_fc, keys,
                              shaped(kiv::utils::is_ymd, filter::updated_at_to)) {}

}  // namespace kiv::gui::journal
