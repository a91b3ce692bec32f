#pragma once
// The body of the general-ledger operation window in its filter mode (抽出): five filter rows
// (仕訳開始日, 仕訳終了日, 勘定科目番号, 相手科目番号, 摘要) over the breadcrumbs of the installed
// filters. A row's button checks its input and hands a named filter to the table; a
// breadcrumb's click removes every filter of its key. Outside the filter mode it shows nothing
// and keeps its calendar and account-item picker windows closed.
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "format/quorvel/general_ledger_filter.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/filter/filter_panel.hpp"
#include "gui/components/organisms/journal/journal_filter_pickers.hpp"
#include "gui/journal_closed.hpp"

class GeneralLedgerFilterComponent : public Component {
  public:
    using Insert = std::function<void(kiv::format::general_ledger::filter::Named)>;
    using Delete = std::function<void(std::string)>;

    GeneralLedgerFilterComponent(kiv::gui::MOD mod, kiv::gui::journal_closed::OPERATION* mode,
                                 Insert insert, Delete remove);
    GeneralLedgerFilterComponent(const GeneralLedgerFilterComponent& other);
    GeneralLedgerFilterComponent& operator=(const GeneralLedgerFilterComponent& other);
    ~GeneralLedgerFilterComponent() override;

    void configure() override;

    // The keys of the installed filters, in the order they were installed.
    const std::list<std::string>& active_keys() const { return panel.active_keys(); }

    // What the rows' buttons run with their input's text (the tests call them directly).
    struct Inputs {
        std::function<void(std::string)> date_from, date_to, account_code, correspond_code,
            description;
    };
    static Inputs make_inputs(kiv::gui::MOD mod, Insert insert,
                              std::shared_ptr<std::list<std::string>> keys);

  private:
    FilterPanel make_panel(Insert insert, Delete remove) const;

    JournalFilterPickers pickers;
    std::list<std::string> window_ids;
    kiv::gui::journal_closed::OPERATION* mode;
    FilterPanel panel;
};
