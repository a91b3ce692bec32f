#pragma once
// "抽出" of the subsidiary book's operation window: ten filter rows (仕訳開始日, 仕訳終了日, both
// account codes, 摘要分類, 摘要, 有効, 常時取得, 更新開始日, 更新終了日) over the table's entries
// of the chosen description, and one breadcrumb per filter in force below them; a breadcrumb's
// click removes every filter of its key. When another description has been chosen the panel
// forgets its keys (the table drops the filters themselves). The three picker windows close
// whenever the panel is not shown.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "format/quorvel/subjournal_filter.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumbs_list_component.hpp"
#include "gui/components/molecules/list/list_vertical_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "gui/components/organisms/calender/calender_picker_window_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_picker_window_component.hpp"
#include "gui/operation.hpp"
#include "gui/view/text.hpp"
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

    // pickers always; at mode 3 scroll box -> capture -> outer box -> {rows, breadcrumbs}
    void configure() override;

    const std::list<std::string>& get_filter_keys() const { return *filter_keys; }

  private:
    void create_filter();
    std::unique_ptr<BreadcrumbsListComponent> create_breadcrumbs();

    kiv::value_ptr<BoxComponent> outer_box;
    kiv::value_ptr<BoxComponent> rows_box;
    kiv::value_ptr<BoxComponent> breadcrumbs_box;
    kiv::value_ptr<CalenderPickerWindowComponent> calender_picker_window;
    kiv::value_ptr<AccountItemPickerWindowComponent> account_item_picker_window;
    kiv::value_ptr<JournalDescriptionClassifyPickerWindowComponent> classify_picker_window;
    kiv::value_ptr<ListVerticalComponent> rows;
    kiv::value_ptr<BreadcrumbsListComponent> breadcrumbs;
    kiv::value_ptr<ScrollBoxComponent> scroll_box;
    kiv::value_ptr<CaptureComponent> capture;
    unsigned width;
    unsigned rows_height;
    InsertFc insert_fc;
    DeleteFc delete_fc;
    std::shared_ptr<std::list<std::string>> filter_keys;
    std::shared_ptr<kiv::gui::Text<std::nullptr_t>> account_name_text;
    kiv::gui::subjournal::OPERATION* mode;
    std::list<std::string> picker_window_ids;
    std::int32_t breadcrumb_count = -1;
    std::string* description_name;
    std::string seen_description_name;
};
