#pragma once
// The filter of the journal operation window (mode 2): nine rows, 仕訳開始日, 仕訳終了日 (with
// the calendar), 借方勘定科目番号, 貸方勘定科目番号 (with the account-item picker), 摘要, 有効,
// 常時取得, 更新開始日 and 更新終了日, each with its own filter button, and under them one chip
// per filter in force. A button hands the row's text to the row's input operation, which
// refuses it or hands a named filter to the journal table; a click on a chip withdraws every
// filter of its key. Outside mode 2 the filter's picker windows are kept closed.
#include <functional>
#include <list>
#include <string>

#include "format/quorvel/journal_filter.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/filter/filter_panel.hpp"
#include "gui/components/organisms/journal/journal_filter_pickers.hpp"
#include "gui/operation.hpp"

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

    // pickers in every mode; in mode 2 the panel
    void configure() override;

    // The keys of the filters handed on and not withdrawn, oldest first.
    const std::list<std::string>& active_keys() const { return panel.active_keys(); }
    // The calendar picker's window id, then the account-item picker's.
    const std::list<std::string>& get_window_ids() const { return window_ids; }

  private:
    FilterPanel make_panel(InsertCallback insert_fc, DeleteCallback delete_fc) const;

    JournalFilterPickers pickers;
    std::list<std::string> window_ids;
    kiv::gui::journal::OPERATION* mode;
    FilterPanel panel;
};
