#pragma once
// The header bar of the journal-description operation window: the page's title icon, the
// buttons 新規 (entry form) and 抽出 (filter), and the close button at the right end. Every
// button writes the page's operation mode; the bar keeps no state of its own.
#include "gui/components/organisms/operation/operation_header_component.hpp"

class JournalDescriptionOperationHeaderComponent : public OperationHeaderComponent {
  public:
    // `mode` is the page's (not owned).
    JournalDescriptionOperationHeaderComponent(kiv::gui::MOD mod,
                                               kiv::gui::journal_description::OPERATION* mode);
};
