#pragma once
// The body of the general-ledger operation window in its filter mode (抽出): five filter rows
// (仕訳開始日, 仕訳終了日, 勘定科目番号, 相手科目番号, 摘要) over the breadcrumbs of the installed
// filters. A row's button checks its input and hands a named filter to the table; a
// breadcrumb's click removes every filter of its key. Outside the filter mode it shows nothing
// and keeps its calendar and account-item picker windows closed.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "format/quorvel/general_ledger_filter.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumbs_list_component.hpp"
#include "gui/components/molecules/list/list_vertical_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "gui/components/organisms/calender/calender_picker_window_component.hpp"
#include "gui/journal_closed.hpp"
#include "utils/value_ptr.hpp"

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
    const std::list<std::string>& active_keys() const { return *keys; }

    // What the rows' buttons run with their input's text (the tests call them directly).
    struct Inputs {
        std::function<void(std::string)> date_from, date_to, account_code, correspond_code,
            description;
    };
    static Inputs make_inputs(kiv::gui::MOD mod, Insert insert,
                              std::shared_ptr<std::list<std::string>> keys);

  private:
    std::unique_ptr<BreadcrumbsListComponent> create_breadcrumbs() const;
    bool is_breadcrumbs_current() const;
    void check_capture();

    kiv::value_ptr<BoxComponent> content_box;
    kiv::value_ptr<BoxComponent> inputs_box;
    kiv::value_ptr<BoxComponent> breadcrumbs_box;
    kiv::value_ptr<CalenderPickerWindowComponent> calender_picker;
    kiv::value_ptr<AccountItemPickerWindowComponent> account_item_picker;
    kiv::value_ptr<ListVerticalComponent> input_list;
    kiv::value_ptr<BreadcrumbsListComponent> breadcrumbs;
    kiv::value_ptr<ScrollBoxComponent> scroll_box;
    kiv::value_ptr<CaptureComponent> capture;
    unsigned width = 0;
    unsigned half_height = 0;
    Delete remove;
    std::shared_ptr<std::list<std::string>> keys;
    // the account name a picked code would show; these rows show none
    std::shared_ptr<kiv::gui::Text<std::nullptr_t>> name_text;
    kiv::gui::journal_closed::OPERATION* mode;
    std::list<std::string> window_ids;
    std::size_t last_breadcrumb_count = static_cast<std::size_t>(-1);
};
