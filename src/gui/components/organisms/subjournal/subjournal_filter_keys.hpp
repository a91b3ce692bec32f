#pragma once
// What the ten rows of the subsidiary book's filter do with their text: each handler checks the
// text by its row's rule, refuses it with "[FILTER SUBJOURNAL] Invalid Input Data Type", or turns
// it into a named filter, records its key in the panel's key list (the breadcrumbs) and hands
// the filter to the table through the insert callback.
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "format/quorvel/subjournal_filter.hpp"
#include "gui/components/molecules/filter/named_filter_input.hpp"
#include "gui/mod.hpp"

namespace kiv::gui::subjournal {

using FilterInsertCallback = std::function<void(kiv::format::subjournal::Named)>;

// One row's handler. Copies share the key list.
using FilterKeyHandler = kiv::gui::NamedFilterInput<kiv::format::subjournal::Named>;

// The ten handlers, in row order.
struct FilterKeyHandlers {
    FilterKeyHandlers(kiv::gui::MOD mod, FilterInsertCallback insert_fc,
                      std::weak_ptr<std::list<std::string>> keys);

    FilterKeyHandler insert_date_from_fc;
    FilterKeyHandler insert_date_to_fc;
    FilterKeyHandler insert_debit_account_code_fc;
    FilterKeyHandler insert_credit_account_code_fc;
    FilterKeyHandler insert_classify_fc;
    FilterKeyHandler insert_description_fc;
    FilterKeyHandler insert_valid_fc;
    FilterKeyHandler insert_always_on_fc;
    FilterKeyHandler insert_updated_at_from_fc;
    FilterKeyHandler insert_updated_at_to_fc;
};

}  // namespace kiv::gui::subjournal
