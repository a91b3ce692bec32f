#pragma once
// The header bar of the subsidiary book's operation window: the page's title icon, the buttons
// 選択 (description picker), 新規 (entry form) and 抽出 (filter), the previous-year copy, and the
// close button at the right end. The buttons write the page's operation mode; the copy action
// reads the chosen description's name when it sends.
#include <string>

#include "gui/components/component.hpp"
#include "gui/components/molecules/header_action/header_action_component.hpp"
#include "gui/operation.hpp"
#include "utils/value_ptr.hpp"

class SubjournalOperationHeaderComponent : public Component {
  public:
    // `mode` and `description_name` are the page's (not owned).
    SubjournalOperationHeaderComponent(kiv::gui::MOD mod, kiv::gui::subjournal::OPERATION* mode,
                                       std::string* description_name);
    SubjournalOperationHeaderComponent(const SubjournalOperationHeaderComponent& other);
    SubjournalOperationHeaderComponent& operator=(const SubjournalOperationHeaderComponent& other);
    ~SubjournalOperationHeaderComponent() override;

    void configure() override { append_child(header_action.get()); }

  private:
    kiv::value_ptr<HeaderActionComponent> header_action;
    kiv::gui::subjournal::OPERATION* mode;
    std::string* description_name;
};
