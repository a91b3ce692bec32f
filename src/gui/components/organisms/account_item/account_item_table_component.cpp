#include "gui/components/organisms/account_item/account_item_table_component.hpp"

#include <string>

#include "gui/components/molecules/table/table_header_generator.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

namespace {

constexpr const char* list_path = "/account_items/json?year=";

}  // namespace

AccountItemTableComponent::AccountItemTableComponent(kiv::gui::MOD mod) : Component(mod, false) {
    const kiv::gui::ClassicTheme theme;
    const unsigned small = theme.font_sizes[1];  // 18
    const unsigned large = theme.font_sizes[2];  // 22
    const unsigned th_height = large * 4 / 3;    // 29
    const unsigned tr_height = small * 4 / 3;    // 24
    const std::vector<unsigned> widths{100, 100, 300, 100, 100, small * 2 + 2, small * 2 + 2};
    unsigned width = 0;
    for (unsigned w : widths) width += w;                                 // 776
    const unsigned height = theme.window_h - theme.header_h - 3 * large;  // 652

    TableHeaderGenerator header(mod, th_height - 1, widths, 80, 80, 80, 255, large, 255, 255, 255,
                                {"西暦", "番号", "科目名", "財務名", "背景色", "", ""});
    list_callback = kiv::make_value<Holder>(Holder::shared(mod, "account_items"));
    dialog = kiv::make_value<DialogConfirmWindowComponent>(mod);
    row_generator = kiv::make_value<AccountItemTableRecordGenerator>(mod, tr_height, widths, small,
                                                                     dialog->confirm());
    table_callback = kiv::make_value<Model>(mod, width, height, th_height, tr_height, widths,
                                            header, *row_generator, theme.table_page_rows);
    page_table.reset(table_callback->create_page_table());
    navigation.reset(table_callback->create_navigation());
    const unsigned nav_height = navigation->get_height();
    outer_box = kiv::make_value<BoxComponent>(mod, theme.window_w,
                                              theme.window_h - theme.header_h - 2 * nav_height,
                                              kiv::gui::box::TOP_CENTER);
    navigation_box =
        kiv::make_value<BoxComponent>(mod, width, 2 * nav_height, kiv::gui::box::BOTTOM_CENTER);
}

// The copy builds its own pages and keeps its own throttle.
AccountItemTableComponent::AccountItemTableComponent(const AccountItemTableComponent& other)
    : Component(other),
      dialog(other.dialog),
      outer_box(other.outer_box),
      page_table(other.page_table),
      navigation_box(other.navigation_box),
      navigation(other.navigation),
      list_callback(other.list_callback),
      table_callback(other.table_callback),
      row_generator(other.row_generator) {}

AccountItemTableComponent& AccountItemTableComponent::operator=(
    const AccountItemTableComponent& other) {
    if (this == &other) return *this;
    Component::operator=(other);
    dialog = other.dialog;
    outer_box = other.outer_box;
    page_table = other.page_table;
    navigation_box = other.navigation_box;
    navigation = other.navigation;
    list_callback = other.list_callback;
    table_callback = other.table_callback;
    row_generator = other.row_generator;
    page_coro.reset();
    throttle = kiv::web::FetchThrottle();
    return *this;
}

AccountItemTableComponent::~AccountItemTableComponent() {
    if (page_coro) page_coro->destroy();
}

void AccountItemTableComponent::configure() {
    if (auto page = table_callback->advance(page_coro, *list_callback)) {
        page_table.reset(std::move(page));
        navigation.reset(table_callback->create_navigation());
    }
    append_child(outer_box.get());
    append_child(dialog.get());
    outer_box->append_child(page_table.get());
    outer_box->append_child(navigation_box.get());
    if (table_callback->is_page_shown()) navigation_box->append_child(navigation.get());

    kiv::web::fetch_year_list_when_due(mod, throttle, *list_callback, list_path,
                                       table_callback->mark_stale_fc());
}
