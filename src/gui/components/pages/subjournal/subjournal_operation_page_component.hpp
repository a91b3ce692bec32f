#pragma once
// The subsidiary book's operation window: it shows, by the page's operation mode, the
// description picker (1), the entry form (2) or the filter (3) under the operation header, or
// is closed (0). The three panels lie on top of one another and each shows itself at its own
// mode only; leaving page 4 closes the window.
#include <functional>
#include <string>

#include "format/quorvel/subjournal_filter.hpp"
#include "gui/components/pages/operation/operation_window_component.hpp"
#include "gui/operation.hpp"

class SubjournalOperationPageComponent : public OperationWindowComponent {
  public:
    using InsertFc = std::function<void(kiv::format::subjournal::Named)>;
    using DeleteFc = std::function<void(std::string)>;

    // `mode` and `description_name` are the page's (not owned); the two functions are the
    // table's named-filter insertion and removal, handed on to the filter.
    SubjournalOperationPageComponent(kiv::gui::MOD mod, kiv::gui::subjournal::OPERATION* mode,
                                     std::string* description_name, InsertFc insert_fc,
                                     DeleteFc delete_fc);
};
