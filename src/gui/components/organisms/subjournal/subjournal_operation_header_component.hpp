#pragma once
// The header bar of the subsidiary book's operation window: the page's title icon, the buttons
// 選択 (description picker), 新規 (entry form) and 抽出 (filter), the previous-year copy, and the
// close button at the right end. The buttons write the page's operation mode; the copy action
// reads the chosen description's name when it sends.
#include <string>

#include "gui/components/organisms/operation/operation_header_component.hpp"

class SubjournalOperationHeaderComponent : public OperationHeaderComponent {
  public:
    // `mode` and `description_name` are the page's (not owned).
    SubjournalOperationHeaderComponent(kiv::gui::MOD mod, kiv::gui::subjournal::OPERATION* mode,
                                       std::string* description_name);
};
