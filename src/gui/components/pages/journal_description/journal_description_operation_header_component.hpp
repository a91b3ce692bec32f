#pragma once
// The header bar of the journal-description operation window: the page's title icon, the
// buttons 新規 (entry form) and 抽出 (filter), and the close button at the right end. Every
// button writes the page's operation mode; the bar keeps no state of its own.
#include "gui/components/component.hpp"
#include "gui/components/molecules/header_action/header_action_component.hpp"
#include "gui/operation.hpp"
#include "utils/value_ptr.hpp"

class JournalDescriptionOperationHeaderComponent : public Component {
  public:
    // `mode` is the page's (not owned).
    JournalDescriptionOperationHeaderComponent(kiv::gui::MOD mod,
                                               kiv::gui::journal_description::OPERATION* mode);
    JournalDescriptionOperationHeaderComponent(
        const JournalDescriptionOperationHeaderComponent& other);
    JournalDescriptionOperationHeaderComponent& operator=(
        const JournalDescriptionOperationHeaderComponent& other);
    ~JournalDescriptionOperationHeaderComponent() override;

    void configure() override { append_child(header_action.get()); }

  private:
    kiv::value_ptr<HeaderActionComponent> header_action;
};
