#pragma once
// What the journal page shows under its main header: the journal table and, at the bottom
// left, the year's two actions (CSV export, deletion of invalid entries) as a bar of their own,
// until the page's operation window carries them in its header.
#include <list>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/header_action/header_action_component.hpp"
#include "gui/components/organisms/journal/journal_table_component.hpp"
#include "utils/value_ptr.hpp"

class JournalPageContentComponent : public Component {
  public:
    // The table's picker windows are entered in `window_ids`.
    JournalPageContentComponent(kiv::gui::MOD mod, std::list<std::string>* window_ids);
    JournalPageContentComponent(const JournalPageContentComponent& other);
    JournalPageContentComponent& operator=(const JournalPageContentComponent& other);
    ~JournalPageContentComponent() override;

    void configure() override;

    JournalTableComponent& table() { return *journal_table; }

  private:
    kiv::value_ptr<JournalTableComponent> journal_table;
    kiv::value_ptr<BoxComponent> actions_box;
    kiv::value_ptr<HeaderActionComponent> actions;
};
