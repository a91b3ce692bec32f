#pragma once
// What every paged table of the main window shares: the list of records it reads (shared by all
// owners of the same store key), the paged model over it, the row generator, the confirmation
// dialog of the rows, and the layout of a header row and its pages in a scrolling box over the
// page bar. The table that derives from it says its columns, its rows, what it fetches and what
// else it shows; its configure runs `advance_pages`, `attach_table` and its own fetch step.
//
// A copy shares the records, filters and page counters of the table it was copied from, but
// throttles and builds pages on its own: it starts without a page coroutine and with a fresh
// throttle.
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/dialog/dialog_confirm_window_component.hpp"
#include "gui/components/molecules/page_navigation/page_navigation_component.hpp"
#include "gui/components/molecules/table/table_header_generator.hpp"
#include "gui/components/molecules/table_scroll_box/table_page_layout.hpp"
#include "gui/components/molecules/table_scroll_box/table_scroll_box_component.hpp"
#include "gui/theme.hpp"
#include "utils/value_ptr.hpp"
#include "web/callback/format/fetch_when_due.hpp"
#include "web/callback/format/pplx_get_format_decoration_table_callback.hpp"

template <class F, class RowGenerator>
class PagedTableComponent : public Component {
  public:
    using Model =
        kiv::web::callback::pplx::GetFormatDecorationTableCallback<F, TableScrollBoxComponent>;
    using PageCoro = kiv::web::callback::pplx::TablePageCoro<F, TableScrollBoxComponent>;
    using Holder = kiv::web::callback::pplx::GetFormatCallback<F>;
    using Rows = kiv::web::callback::pplx::Rows<F>;

    PagedTableComponent(const PagedTableComponent& other)
        : Component(other),
          dialog(other.dialog),
          list_callback(other.list_callback),
          table_callback(other.table_callback),
          outer_box(other.outer_box),
          page_table(other.page_table),
          navigation_box(other.navigation_box),
          navigation(other.navigation),
          row_generator(other.row_generator) {}

    PagedTableComponent& operator=(const PagedTableComponent& other) {
        if (this == &other) return *this;
        Component::operator=(other);
        dialog = other.dialog;
        list_callback = other.list_callback;
        table_callback = other.table_callback;
        outer_box = other.outer_box;
        page_table = other.page_table;
        navigation_box = other.navigation_box;
        navigation = other.navigation;
        row_generator = other.row_generator;
        page_coro.reset();
        throttle = kiv::web::FetchThrottle();
        return *this;
    }

    ~PagedTableComponent() override {
        if (page_coro) page_coro->destroy();
    }

  protected:
    // The sizes every table's columns and rows are laid out with.
    struct Metrics {
        unsigned small;      // 18, the rows' text
        unsigned large;      // 22, the header's text
        unsigned th_height;  // 29
        unsigned tr_height;  // 24
    };
    static Metrics metrics() {
        const kiv::gui::ClassicTheme theme;
        const unsigned small = theme.font_sizes[1];
        const unsigned large = theme.font_sizes[2];
        return {small, large, large * 4 / 3, small * 4 / 3};
    }

    // A table of editable rows over the store's list `list_key`, which all owners of it share;
    // the rows ask their confirmations through `dialog`.
    PagedTableComponent(kiv::gui::MOD mod, const std::string& list_key)
        : PagedTableComponent(mod, Holder::shared(mod, list_key)) {
        dialog = kiv::make_value<DialogConfirmWindowComponent>(mod);
    }
    // A table of read-only rows over a list of its own (no dialog).
    PagedTableComponent(kiv::gui::MOD mod, Holder list) : Component(mod, false) {
        list_callback = kiv::make_value<Holder>(std::move(list));
    }

    // Builds the model and the layout: the table `width` wide over the columns `widths` headed by
    // `headers`, its rows made by `rows`.
    void build(unsigned width, const std::vector<unsigned>& widths, std::list<std::string> headers,
               RowGenerator rows) {
        const kiv::gui::ClassicTheme theme;
        const Metrics m = metrics();
        const unsigned height = theme.window_h - theme.header_h - 3 * m.large;  // 652
        TableHeaderGenerator header(mod, m.th_height - 1, widths, 80, 80, 80, 255, m.large, 255,
                                    255, 255, std::move(headers));
        row_generator = kiv::make_value<RowGenerator>(std::move(rows));
        table_callback =
            kiv::make_value<Model>(mod,
                                   TablePageLayout<F>{mod, width, height, m.th_height, m.tr_height,
                                                      widths, header, *row_generator},
                                   theme.table_page_rows);
        page_table.reset(table_callback->create_page_table());
        navigation.reset(make_navigation());
        const unsigned nav_height = navigation->get_height();  // 29
        outer_box = kiv::make_value<BoxComponent>(mod, theme.window_w,
                                                  theme.window_h - theme.header_h - 2 * nav_height,
                                                  kiv::gui::box::TOP_CENTER);
        navigation_box =
            kiv::make_value<BoxComponent>(mod, width, 2 * nav_height, kiv::gui::box::BOTTOM_CENTER);
    }

    // Takes up new rows or filters and shows the page a worker has built, if one is ready;
    // `narrow` (optional) is what the model's advance applies to new rows.
    template <class... Narrow>
    void advance_pages(Narrow&&... narrow) {
        if (auto page = table_callback->advance(page_coro, *list_callback,
                                                std::forward<Narrow>(narrow)...)) {
            page_table.reset(std::move(page));
            navigation.reset(make_navigation());
        }
    }

    // Appends the table box (the page on show over the page bar) to this component.
    void attach_table() {
        append_child(outer_box.get());
        outer_box->append_child(page_table.get());
        outer_box->append_child(navigation_box.get());
        if (table_callback->is_page_shown()) navigation_box->append_child(navigation.get());
    }

    // The common fetch step: the fiscal year's list, asked for as `path_prefix` and the year.
    void fetch_year_list(const char* path_prefix) {
        kiv::web::fetch_year_list_when_due(mod, throttle, *list_callback, path_prefix,
                                           table_callback->mark_stale_fc());
    }

    kiv::value_ptr<DialogConfirmWindowComponent> dialog;
    kiv::value_ptr<Holder> list_callback;
    kiv::value_ptr<Model> table_callback;
    std::unique_ptr<PageCoro> page_coro;
    kiv::web::FetchThrottle throttle;

  private:
    // The page bar for the model's page count and requested page; it asks the model for the
    // page the user picks.
    std::unique_ptr<PageNavigationComponent> make_navigation() {
        return std::make_unique<PageNavigationComponent>(
            mod, table_callback->last_page(), table_callback->current_page(), 22, 40, 40, 40, 255,
            255, 255, 255, 255, 255, 255, table_callback->page_specific_fc());
    }

    kiv::value_ptr<BoxComponent> outer_box;
    kiv::value_ptr<TableScrollBoxComponent> page_table;
    kiv::value_ptr<BoxComponent> navigation_box;
    kiv::value_ptr<PageNavigationComponent> navigation;
    kiv::value_ptr<RowGenerator> row_generator;
};
