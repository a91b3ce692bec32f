#pragma once
// The journal page (仕訳帳): the journal table under the page's main header, and the operation
// window with the entry form and the filter. The page owns the window's mode (0 closed,
// 1 form, 2 filter) and the ids of the table's picker windows, both shared by every copy of
// the page: the main header's navigation entry of this page opens the form or closes the
// window, moving to another page closes it, and the operation header's buttons switch it.
#include <list>
#include <memory>
#include <string>

#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/pages/journal/journal_operation_page_component.hpp"
#include "gui/operation.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class JournalTablePageComponent : public Component {
  public:
    JournalTablePageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page);
    // Copies share the mode and the window ids; each has its own page atom and operation page.
    JournalTablePageComponent(const JournalTablePageComponent& other);
    JournalTablePageComponent& operator=(const JournalTablePageComponent& other);
    ~JournalTablePageComponent() override;

    // The page atom (which shows the page only while it is the current one), then the
    // operation window, in every frame.
    void configure() override;

    kiv::gui::journal::OPERATION get_mode() const { return *mode; }
    const std::list<std::string>& get_window_ids() const { return *window_ids; }

  private:
    kiv::value_ptr<PageComponent> page;
    kiv::value_ptr<JournalOperationPageComponent> operation_page;
    std::shared_ptr<kiv::gui::journal::OPERATION> mode;
    std::shared_ptr<std::list<std::string>> window_ids;
};
