#pragma once
// The account-item table of the fiscal year: a header row and 24 rows per page in a scrolling
// table box, the page bar under it, and the confirmation dialog of the rows' update and delete.
// It fetches "/account_items/json?year=" at most once a second while its list is stale, and
// shows the requested page as soon as a worker has built it; meanwhile the page it showed stays.
//
// The account-item page keeps it by value in a child generator and hands the filter callables of
// `get_decoration_callback()` to its filter. A copy shares the records, filters and page counters
// of the table it was copied from, but throttles and builds pages on its own.
#include <memory>

#include "format/quorvel/account_item.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/dialog/dialog_confirm_window_component.hpp"
#include "gui/components/molecules/page_navigation/page_navigation_component.hpp"
#include "gui/components/molecules/table_scroll_box/table_scroll_box_component.hpp"
#include "gui/components/organisms/account_item/account_item_table_record_generator.hpp"
#include "utils/value_ptr.hpp"
#include "web/callback/format/fetch_when_due.hpp"
#include "web/callback/format/pplx_get_format_decoration_table_callback.hpp"

class AccountItemTableComponent : public Component {
  public:
    using Model =
        kiv::web::callback::pplx::GetFormatDecorationTableCallback<kiv::format::AccountItem>;
    using Holder = kiv::web::callback::pplx::GetFormatCallback<kiv::format::AccountItem>;

    explicit AccountItemTableComponent(kiv::gui::MOD mod);
    AccountItemTableComponent(const AccountItemTableComponent& other);
    AccountItemTableComponent& operator=(const AccountItemTableComponent& other);
    ~AccountItemTableComponent() override;

    void configure() override;

    // A copy of the paged model that shares its filters and counters with this table.
    Model get_decoration_callback() const { return *table_callback; }

  private:
    kiv::value_ptr<DialogConfirmWindowComponent> dialog;
    kiv::value_ptr<BoxComponent> outer_box;
    kiv::value_ptr<TableScrollBoxComponent> page_table;
    kiv::value_ptr<BoxComponent> navigation_box;
    kiv::value_ptr<PageNavigationComponent> navigation;
    kiv::value_ptr<Holder> list_callback;
    kiv::value_ptr<Model> table_callback;
    kiv::value_ptr<AccountItemTableRecordGenerator> row_generator;
    std::unique_ptr<kiv::web::callback::pplx::TablePageCoro<kiv::format::AccountItem>> page_coro;
    kiv::web::FetchThrottle throttle;
};
