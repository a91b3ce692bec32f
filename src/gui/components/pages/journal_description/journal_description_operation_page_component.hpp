#pragma once
// The journal-description page's operation window: it shows, by the page's operation mode,
// the entry form (1) or the filter (2) under the operation header, or is closed (0). The mode
// is read afresh in every frame; leaving page 2 closes the window. What is typed into the
// form and the filter survives closing and switching.
#include <functional>
#include <string>

#include "format/quorvel/journal_description_filter.hpp"
#include "gui/components/pages/operation/operation_window_component.hpp"
#include "gui/operation.hpp"

class JournalDescriptionOperationPageComponent : public OperationWindowComponent {
  public:
    using InsertFc = std::function<void(kiv::format::journal_description::filter::Named)>;
    using DeleteFc = std::function<void(std::string)>;

    // `mode` is the table page's (not owned); the two functions are the table's named-filter
    // insertion and removal, handed on to the filter.
    JournalDescriptionOperationPageComponent(kiv::gui::MOD mod,
                                             kiv::gui::journal_description::OPERATION* mode,
                                             InsertFc insert_specific_fc,
                                             DeleteFc delete_specific_fc);
};
