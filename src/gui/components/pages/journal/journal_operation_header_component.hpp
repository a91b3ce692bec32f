#pragma once
// The header band of the journal operation window: from the left the title icon (tooltip
// "仕訳"), the entry-form button "新規", the filter button "抽出", the CSV export of the year's
// journal and the deletion of the year's invalid entries; at the right end the close button.
// The mode buttons and the close button write the page's mode: 1, 2 and 0.
#include "gui/components/organisms/operation/operation_header_component.hpp"

class JournalOperationHeaderComponent : public OperationHeaderComponent {
  public:
    // `mode`: the journal page's mode variable, which outlives the header.
    JournalOperationHeaderComponent(kiv::gui::MOD mod, kiv::gui::journal::OPERATION* mode);
};
