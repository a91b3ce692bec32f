#pragma once
// "抽出" of the subsidiary book's operation window: ten filter rows (仕訳開始日, 仕訳終了日, both
// account codes, 摘要分類, 摘要, 有効, 常時取得, 更新開始日, 更新終了日) over the table's entries
// of the chosen description, and one breadcrumb per filter in force below them; a breadcrumb's
// click removes every filter of its key. When another description has been chosen the panel
// forgets its keys (the table drops the filters themselves). The three picker windows close
// whenever the panel is not shown.
#include <functional>
#include <list>
#include <string>

#include "format/quorvel/subjournal_filter.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/filter/filter_panel.hpp"
#include "gui/components/organisms/journal/journal_filter_pickers.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_picker_window_component.hpp"
#include "gui/operation.hpp"
#include "utils/value_ptr.hpp"

class SubjournalFilterComponent : public Component {
  public:
    using InsertFc = std::function<void(kiv::format::subjournal::Named)>;
    using DeleteFc = std::function<void(std::string)>;

    // `mode` and `description_name` are the page's (not owned); the two functions are the
    // table's named-filter insertion and removal.
    SubjournalFilterComponent(kiv::gui::MOD mod, kiv::gui::subjournal::OPERATION* mode,
                              InsertFc insert_fc, DeleteFc delete_fc,
                              std::string* description_name);
    SubjournalFilterComponent(const SubjournalFilterComponent& other);
    SubjournalFilterComponent& operator=(const SubjournalFilterComponent& other);
    ~SubjournalFilterComponent() override;

    // pickers always; at mode 3 the panel
    void configure() override;

    const std::list<std::string>& get_filter_keys() const { return panel.active_keys(); }

  private:
    FilterPanel make_panel(InsertFc insert_fc, DeleteFc delete_fc) const;

    JournalFilterPickers pickers;
    kiv::value_ptr<JournalDescriptionClassifyPickerWindowComponent> classify_picker_window;
    std::list<std::string> picker_window_ids;
    kiv::gui::subjournal::OPERATION* mode;
    std::string* description_name;
    std::string seen_description_name;
    FilterPanel panel;
};
