#pragma once
// The filter of the journal operation window (mode 2): nine rows, 仕訳開始日, 仕訳終了日 (with
// the calendar), 借方勘定科目番号, 貸方勘定科目番号 (with the account-item picker), 摘要, 有効,
// 常時取得, 更新開始日 and 更新終了日, each with its own filter button, and under them one chip
// per filter in force. A button hands the row's text to the row's input operation, which
// refuses it or hands a named filter to the journal table; a click on a chip withdraws every
// filter of its key. Outside mode 2 the filter's picker windows are kept closed.
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "format/quorvel/journal_filter.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumbs_list_component.hpp"
#include "gui/components/molecules/list/list_vertical_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "gui/components/organisms/calender/calender_picker_window_component.hpp"
#include "gui/operation.hpp"
#include "gui/view/text.hpp"
#include "utils/value_ptr.hpp"

class JournalFilterComponent : public Component {
  public:
    using InsertCallback = std::function<void(kiv::format::journal::NamedFilter)>;
    using DeleteCallback = std::function<void(std::string)>;

    // `mode`: the journal page's mode variable; the callbacks are the journal table's
    // insert_specific_fc() and delete_specific_fc().
    JournalFilterComponent(kiv::gui::MOD mod, kiv::gui::journal::OPERATION* mode,
                           InsertCallback insert_fc, DeleteCallback delete_fc);
    // Copies share the active keys.
    JournalFilterComponent(const JournalFilterComponent& other);
    JournalFilterComponent& operator=(const JournalFilterComponent& other);
    ~JournalFilterComponent() override;

    // pickers in every mode; in mode 2 scroll box -> capture -> box -> (rows | chips)
    void configure() override;

    // The keys of the filters handed on and not withdrawn, oldest first.
    const std::list<std::string>& active_keys() const { return *keys; }
    // The calendar picker's window id, then the account-item picker's.
    const std::list<std::string>& get_window_ids() const { return window_ids; }

  private:
    std::unique_ptr<BreadcrumbsListComponent> create_breadcrumbs();

    kiv::value_ptr<BoxComponent> content_box;
    kiv::value_ptr<BoxComponent> rows_box;
    kiv::value_ptr<BoxComponent> chips_box;
    kiv::value_ptr<CalenderPickerWindowComponent> calender_picker;
    kiv::value_ptr<AccountItemPickerWindowComponent> account_item_picker;
    kiv::value_ptr<ListVerticalComponent> rows;
    kiv::value_ptr<BreadcrumbsListComponent> chips;
    kiv::value_ptr<ScrollBoxComponent> scroll_box;
    kiv::value_ptr<CaptureComponent> capture;
    unsigned width;
    unsigned rows_height;
    DeleteCallback delete_fc;
    std::shared_ptr<std::list<std::string>> keys;
    // The picked account's name: the code rows need somewhere to write it; it is not shown.
    std::shared_ptr<kiv::gui::Text<std::nullptr_t>> name_text;
    kiv::gui::journal::OPERATION* mode;
    std::list<std::string> window_ids;
    // The keys the chips show: a removal and an addition in one frame keep the count but
    // change the keys.
    std::list<std::string> chips_keys;
    // The chip count at the last repaint; none before the first, which therefore repaints.
    std::optional<std::size_t> chips_count;
};
