#pragma once
// The subsidiary-book page (補助簿): its main header and the subsidiary-book table.
#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/component.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class SubjournalTablePageComponent : public Component {
  public:
    SubjournalTablePageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page);
    SubjournalTablePageComponent(const SubjournalTablePageComponent& other);
    SubjournalTablePageComponent& operator=(const SubjournalTablePageComponent& other);
    ~SubjournalTablePageComponent() override;

    // The page atom, in every frame; it shows the page only while it is the current one.
    void configure() override;

  private:
    kiv::value_ptr<PageComponent> page;
};
