#pragma once
// The filter form of the journal-description page: four rows (西暦, 名目, 分類, 背景色), each
// turning its text into a named filter of the table, and below them one breadcrumb per active
// filter key; a click on a breadcrumb removes that filter again.
#include <functional>
#include <string>

#include "format/quorvel/journal_description_filter.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/filter/filter_panel.hpp"

class JournalDescriptionFilterComponent : public Component {
  public:
    using InsertFc = std::function<void(kiv::format::journal_description::filter::Named)>;
    using DeleteFc = std::function<void(std::string)>;

    // insert_fc makes a named filter active in the table; delete_fc removes every active
    // filter with a key.
    JournalDescriptionFilterComponent(kiv::gui::MOD mod, InsertFc insert_fc, DeleteFc delete_fc);
    // Copies share the keys, so their rows and breadcrumbs agree.
    JournalDescriptionFilterComponent(const JournalDescriptionFilterComponent& other);
    JournalDescriptionFilterComponent& operator=(const JournalDescriptionFilterComponent& other);
    ~JournalDescriptionFilterComponent() override;

    void configure() override { panel.attach(*this); }

  private:
    FilterPanel panel;
};
