#include "gui/components/organisms/journal/journal_table_component.hpp"

#include "gui/components/molecules/table/table_header_generator.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

namespace {

constexpr const char* list_path = "/journals/json?year=";

}  // namespace

const std::vector<unsigned>& JournalTableComponent::column_widths() {
    // The description takes what the fixed columns leave of the window's width.
    static const std::vector<unsigned> widths = [] {
        const kiv::gui::ClassicTheme theme;
        const unsigned small = theme.font_sizes[1];  // 18
        const unsigned tr_height = small * 4 / 3;    // 24
        std::vector<unsigned> w{120, 100, 60,        100,       100,           60,
                                100, 0,   tr_height, tr_height, small * 2 + 2, small * 2 + 2};
        unsigned sum = 0;
        for (unsigned x : w) sum += x;
        w[7] = theme.window_w - sum;  // 260
        return w;
    }();
    return widths;
}

JournalTableComponent::JournalTableComponent(kiv::gui::MOD mod, std::list<std::string>* window_ids)
    : Component(mod, false) {
    const kiv::gui::ClassicTheme theme;
    const unsigned small = theme.font_sizes[1];  // 18
    const unsigned large = theme.font_sizes[2];  // 22
    const unsigned th_height = large * 4 / 3;    // 29
    const unsigned tr_height = small * 4 / 3;    // 24
    const std::vector<unsigned>& widths = column_widths();
    const unsigned width = theme.window_w;                                // 1024
    const unsigned height = theme.window_h - theme.header_h - 3 * large;  // 652

    TableHeaderGenerator header(
        mod, th_height - 1, widths, 80, 80, 80, 255, large, 255, 255, 255,
        {"日付", "借方", "", "金額", "貸方", "", "金額", "摘要", "有", "常", "", ""});
    list_callback = kiv::make_value<Holder>(Holder::shared(mod, "journals"));
    dialog = kiv::make_value<DialogConfirmWindowComponent>(mod);
    calender_picker = kiv::make_value<CalenderPickerWindowComponent>(mod, large);
    account_item_picker = kiv::make_value<AccountItemPickerWindowComponent>(mod);
    if (window_ids != nullptr) {
        window_ids->push_back(calender_picker->get_id());
        window_ids->push_back(account_item_picker->get_id());
    }
    row_generator = kiv::make_value<JournalTableRecordGenerator>(
        mod, tr_height, widths, small, dialog->confirm(), calender_picker->date_pikcer(),
        account_item_picker->account_item_picker());
    table_callback = kiv::make_value<Model>(mod, width, height, th_height, tr_height, widths,
                                            header, *row_generator, theme.table_page_rows);
    page_table.reset(table_callback->create_page_table());
    navigation.reset(table_callback->create_navigation());
    const unsigned nav_height = navigation->get_height();  // 29
    outer_box = kiv::make_value<BoxComponent>(mod, theme.window_w,
                                              theme.window_h - theme.header_h - 2 * nav_height,
                                              kiv::gui::box::TOP_CENTER);
    navigation_box =
        kiv::make_value<BoxComponent>(mod, width, 2 * nav_height, kiv::gui::box::BOTTOM_CENTER);
}

// The copy builds its own pages and keeps its own throttle.
JournalTableComponent::JournalTableComponent(const JournalTableComponent& other)
    : Component(other),
      outer_box(other.outer_box),
      dialog(other.dialog),
      page_table(other.page_table),
      navigation_box(other.navigation_box),
      navigation(other.navigation),
      list_callback(other.list_callback),
      table_callback(other.table_callback),
      calender_picker(other.calender_picker),
      account_item_picker(other.account_item_picker),
      row_generator(other.row_generator) {}

JournalTableComponent& JournalTableComponent::operator=(const JournalTableComponent& other) {
    if (this == &other) return *this;
    Component::operator=(other);
    outer_box = other.outer_box;
    dialog = other.dialog;
    page_table = other.page_table;
    navigation_box = other.navigation_box;
    navigation = other.navigation;
    list_callback = other.list_callback;
    table_callback = other.table_callback;
    calender_picker = other.calender_picker;
    account_item_picker = other.account_item_picker;
    row_generator = other.row_generator;
    return *this;
}

JournalTableComponent::~JournalTableComponent() {
    if (page_coro) page_coro->destroy();
}

void JournalTableComponent::configure() {
    if (auto page = table_callback->advance(page_coro, *list_callback)) {
        page_table.reset(std::move(page));
        navigation.reset(table_callback->create_navigation());
    }
    append_child(outer_box.get());
    append_child(dialog.get());
    append_child(calender_picker.get());
    append_child(account_item_picker.get());
    outer_box->append_child(page_table.get());
    outer_box->append_child(navigation_box.get());
    if (table_callback->is_page_shown()) navigation_box->append_child(navigation.get());

    kiv::web::fetch_year_list_when_due(mod, throttle, *list_callback, list_path,
                                       table_callback->mark_stale_fc());
}
