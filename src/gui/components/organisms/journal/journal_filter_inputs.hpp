#pragma once
// What the nine rows of the journal filter do with their text: each input operation checks
// the text, refuses it with "[FILTER JOURNAL] Invalid Input Data Type", or turns it into a
// named filter, records the filter's key in the filter's active-key list (the chips) and
// hands the filter to the journal table through the insert callback.
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "format/quorvel/journal_filter.hpp"
#include "gui/components/molecules/filter/named_filter_input.hpp"
#include "gui/mod.hpp"

namespace kiv::gui::journal {

using FilterInsertCallback = std::function<void(kiv::format::journal::NamedFilter)>;

// "true", "TRUE", "1", "真" are true; "false", "FALSE", "0", "偽" false; any other text,
// other letter cases and surrounding blanks included, is neither.
std::optional<bool> read_flag(const std::string& text);

// One row's input operation. Copies share the active-key list.
using FilterInput = kiv::gui::NamedFilterInput<kiv::format::journal::NamedFilter>;

// The nine operations, in row order; `tag` names their refusals (the subsidiary book's filter
// has its own).
struct FilterInputs {
    FilterInputs(kiv::gui::MOD mod, FilterInsertCallback insert_fc,
                 std::weak_ptr<std::list<std::string>> keys,
                 const std::string& tag = "FILTER JOURNAL");

    FilterInput insert_date_from_fc;
    FilterInput insert_date_to_fc;
    FilterInput insert_debit_account_code_fc;
    FilterInput insert_credit_account_code_fc;
    FilterInput insert_description_fc;
    FilterInput insert_valid_fc;
    FilterInput insert_always_on_fc;
    FilterInput insert_updated_at_from_fc;
    FilterInput insert_updated_at_to_fc;
};

}  // namespace kiv::gui::journal
