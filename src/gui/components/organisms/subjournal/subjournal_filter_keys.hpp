#pragma once
// What the ten rows of the subsidiary book's filter do with their text: the journal filter's
// nine input operations, refusing under "[FILTER SUBJOURNAL] Invalid Input Data Type", and the
// classification row's, which takes any text. Each records an accepted filter's key in the
// panel's key list (the breadcrumbs) and hands the filter to the table through the insert
// callback.
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "format/quorvel/subjournal_filter.hpp"
#include "gui/components/molecules/filter/named_filter_input.hpp"
#include "gui/components/organisms/journal/journal_filter_inputs.hpp"
#include "gui/mod.hpp"

namespace kiv::gui::subjournal {

using FilterInsertCallback = std::function<void(kiv::format::subjournal::Named)>;

// One row's handler. Copies share the key list.
using FilterKeyHandler = kiv::gui::NamedFilterInput<kiv::format::subjournal::Named>;

// The ten handlers: the journal's nine and the classification's.
struct FilterKeyHandlers : kiv::gui::journal::FilterInputs {
    FilterKeyHandlers(kiv::gui::MOD mod, FilterInsertCallback insert_fc,
                      std::weak_ptr<std::list<std::string>> keys);

    FilterKeyHandler insert_classify_fc;
};

}  // namespace kiv::gui::subjournal
