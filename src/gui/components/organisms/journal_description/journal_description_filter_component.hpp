#pragma once
// The filter form of the journal-description page: four rows (西暦, 名目, 分類, 背景色), each
// turning its text into a named filter of the table, and below them one breadcrumb per active
// filter key; a click on a breadcrumb removes that filter again.
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "format/quorvel/journal_description_filter.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumbs_list_component.hpp"
#include "gui/components/molecules/list/list_vertical_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"
#include "utils/value_ptr.hpp"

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

    void configure() override;

  private:
    std::unique_ptr<BreadcrumbsListComponent> create_breadcrumbs();

    kiv::value_ptr<BoxComponent> outer_box;
    kiv::value_ptr<BoxComponent> upper_box;
    kiv::value_ptr<BoxComponent> lower_box;
    kiv::value_ptr<ListVerticalComponent> list;
    kiv::value_ptr<BreadcrumbsListComponent> breadcrumbs;
    kiv::value_ptr<ScrollBoxComponent> scroll_box;
    kiv::value_ptr<CaptureComponent> capture;
    unsigned width;
    unsigned height;
    DeleteFc delete_fc;
    // the keys of the filters this form added and has not removed, in the order added
    std::shared_ptr<std::list<std::string>> keys;
    // the keys the breadcrumbs show: they are rebuilt whenever the keys differ, also when a
    // removal and an addition in one frame leave the count unchanged
    std::list<std::string> shown_keys;
};
