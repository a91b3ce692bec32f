#pragma once
// The header bar of a closed-period operation window: on the left the page's icon with its
// title, "集計日" (closed-period choice), "抽出" (filter; general ledger only) and the page's CSV
// button; on the right the close button. The mode buttons and the close button write the
// page's mode; the current mode's button is highlighted and does not respond.
#include <string>

#include "gui/components/component.hpp"
#include "gui/components/molecules/header_action/header_action_component.hpp"
#include "gui/journal_closed.hpp"
#include "utils/value_ptr.hpp"

class ClosedPeriodOperationHeaderComponent : public Component {
  public:
    ClosedPeriodOperationHeaderComponent(kiv::gui::MOD mod,
                                         kiv::gui::journal_closed::OPERATION* mode,
                                         std::string image, std::string title, bool with_filter,
                                         ChildGenerator csv_action);
    ClosedPeriodOperationHeaderComponent(const ClosedPeriodOperationHeaderComponent& other);
    ClosedPeriodOperationHeaderComponent& operator=(
        const ClosedPeriodOperationHeaderComponent& other);
    ~ClosedPeriodOperationHeaderComponent() override;

    void configure() override { append_child(header_action.get()); }

  private:
    kiv::value_ptr<HeaderActionComponent> header_action;
    kiv::gui::journal_closed::OPERATION* mode;
};
