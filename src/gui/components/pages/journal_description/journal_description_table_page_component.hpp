#pragma once
// The journal-description page (摘要): its main header and the description table.
#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/component.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class JournalDescriptionTablePageComponent : public Component {
  public:
    JournalDescriptionTablePageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page);
    JournalDescriptionTablePageComponent(const JournalDescriptionTablePageComponent& other);
    JournalDescriptionTablePageComponent& operator=(
        const JournalDescriptionTablePageComponent& other);
    ~JournalDescriptionTablePageComponent() override;

    // The page atom, in every frame; it shows the page only while it is the current one.
    void configure() override;

  private:
    kiv::value_ptr<PageComponent> page;
};
