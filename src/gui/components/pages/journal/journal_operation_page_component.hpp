#pragma once
// The operation window of the journal page: open exactly while the page's mode is 1 or 2. It
// lays two window templates over each other, the operation header above the entry form and
// the operation header above the filter; the form shows its rows only in mode 1 and the filter
// only in mode 2, and each keeps its own picker windows closed in the other modes. Leaving the
// page closes the window.
#include <functional>
#include <string>

#include "format/quorvel/journal_filter.hpp"
#include "gui/components/pages/operation/operation_window_component.hpp"
#include "gui/operation.hpp"

class JournalOperationPageComponent : public OperationWindowComponent {
  public:
    using InsertCallback = std::function<void(kiv::format::journal::NamedFilter)>;
    using DeleteCallback = std::function<void(std::string)>;

    // `mode`: the page's mode variable (not owned); the callbacks go on to the filter.
    JournalOperationPageComponent(kiv::gui::MOD mod, kiv::gui::journal::OPERATION* mode,
                                  InsertCallback insert_fc, DeleteCallback delete_fc);
};
