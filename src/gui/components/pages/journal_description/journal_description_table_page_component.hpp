#pragma once
// The journal-description page (摘要, page 2): the main-window header and the table of the
// year's descriptions in the branded page template, and the operation window with the entry
// form and the filter. One operation mode ties them together: the header's button of this
// page opens and closes the window, the window's own header switches form and filter.
#include <memory>

#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/pages/journal_description/journal_description_operation_page_component.hpp"
#include "gui/operation.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class JournalDescriptionTablePageComponent : public Component {
  public:
    JournalDescriptionTablePageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page);
    // Copies share the operation mode, so they drive the same operation window.
    JournalDescriptionTablePageComponent(const JournalDescriptionTablePageComponent& other);
    JournalDescriptionTablePageComponent& operator=(
        const JournalDescriptionTablePageComponent& other);
    ~JournalDescriptionTablePageComponent() override;

    void configure() override;

  private:
    kiv::value_ptr<PageComponent> page;
    kiv::value_ptr<JournalDescriptionOperationPageComponent> operation_page;
    std::shared_ptr<kiv::gui::journal_description::OPERATION> operation;
};
