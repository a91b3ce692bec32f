#pragma once
// The journal page (仕訳帳): its main header and the journal table.
#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/component.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class JournalTablePageComponent : public Component {
  public:
    JournalTablePageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page);
    JournalTablePageComponent(const JournalTablePageComponent& other);
    JournalTablePageComponent& operator=(const JournalTablePageComponent& other);
    ~JournalTablePageComponent() override;

    // The page atom, in every frame; it shows the page only while it is the current one.
    void configure() override;

  private:
    kiv::value_ptr<PageComponent> page;
};
