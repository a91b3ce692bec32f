#include "gui/components/organisms/subjournal/subjournal_table_component.hpp"

#include <algorithm>
#include <cstddef>

#include "format/quorvel/subjournal_filter.hpp"
#include "gui/components/molecules/table/table_header_generator.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "utils/uuid.hpp"

namespace {

constexpr const char* list_path = "/journals/json?year=";

}  // namespace

const std::vector<unsigned>& SubjournalTableComponent::column_widths() {
    // The free description takes what the other columns leave of the window's width.
    static const std::vector<unsigned> widths = [] {
        const kiv::gui::ClassicTheme theme;
        const unsigned small = theme.font_sizes[1];  // 18
        const unsigned tr_height = small * 4 / 3;    // 24
        std::vector<unsigned> w(13, 100);
        w[0] = 120;
        w[2] = w[5] = 60;
        w[8] = 0;
        w[9] = w[10] = tr_height;
        w[11] = w[12] = small * 2 + 2;
        unsigned sum = 0;
        for (unsigned x : w) sum += x;
        w[8] = theme.window_w - sum;  // 160
        return w;
    }();
    return widths;
}

SubjournalTableComponent::SubjournalTableComponent(kiv::gui::MOD mod,
                                                   std::list<std::string>* window_ids,
                                                   std::string* description_name)
    : Component(mod, false),
      description_name(description_name),
      applied_description_name(kiv::Uuid().str()) {
    const kiv::gui::ClassicTheme theme;
    const unsigned small = theme.font_sizes[1];  // 18
    const unsigned large = theme.font_sizes[2];  // 22
    const unsigned th_height = large * 4 / 3;    // 29
    const unsigned tr_height = small * 4 / 3;    // 24
    const std::vector<unsigned>& widths = column_widths();
    const unsigned table_width = theme.window_w;                                // 1024
    const unsigned table_height = theme.window_h - theme.header_h - 3 * large;  // 652

    TableHeaderGenerator header_generator(
        mod, th_height - 1, widths, 80, 80, 80, 255, large, 255, 255, 255,
        {"日付", "借方", "", "金額", "貸方", "", "金額", "摘要", "", "有", "常", "", ""});
    journals_callback = kiv::make_value<Holder>(Holder::shared(mod, "journals"));
    dialog = kiv::make_value<DialogConfirmWindowComponent>(mod);
    calendar_picker = kiv::make_value<CalenderPickerWindowComponent>(mod, large);
    account_item_picker_window = kiv::make_value<AccountItemPickerWindowComponent>(mod);
    classify_picker_window =
        kiv::make_value<JournalDescriptionClassifyPickerWindowComponent>(mod, description_name);
    if (window_ids != nullptr) {
        window_ids->push_back(calendar_picker->get_id());
        window_ids->push_back(account_item_picker_window->get_id());
        window_ids->push_back(classify_picker_window->get_id());
    }
    record_generator = kiv::make_value<SubjournalTableRecordGenerator>(
        mod, tr_height, widths, small, dialog->confirm(), calendar_picker->date_pikcer(),
        account_item_picker_window->account_item_picker(),
        classify_picker_window->classify_picker());
    decoration =
        kiv::make_value<Model>(mod, table_width, table_height, th_height, tr_height, widths,
                               header_generator, *record_generator, theme.table_page_rows);
    table_scroll_box.reset(decoration->create_page_table());
    page_navigation.reset(decoration->create_navigation());
    const unsigned nav_height = page_navigation->get_height();  // 29
    outer_box = kiv::make_value<BoxComponent>(mod, theme.window_w,
                                              theme.window_h - theme.header_h - 2 * nav_height,
                                              kiv::gui::box::TOP_CENTER);
    navigation_box = kiv::make_value<BoxComponent>(mod, table_width, 2 * nav_height,
                                                   kiv::gui::box::BOTTOM_CENTER);
}

// The copy builds its own pages and keeps its own throttle.
SubjournalTableComponent::SubjournalTableComponent(const SubjournalTableComponent& other)
    : Component(other),
      description_name(other.description_name),
      applied_description_name(other.applied_description_name),
      outer_box(other.outer_box),
      dialog(other.dialog),
      table_scroll_box(other.table_scroll_box),
      navigation_box(other.navigation_box),
      page_navigation(other.page_navigation),
      journals_callback(other.journals_callback),
      decoration(other.decoration),
      calendar_picker(other.calendar_picker),
      account_item_picker_window(other.account_item_picker_window),
      classify_picker_window(other.classify_picker_window),
      record_generator(other.record_generator),
      throttle(other.throttle) {}

SubjournalTableComponent& SubjournalTableComponent::operator=(
    const SubjournalTableComponent& other) {
    if (this == &other) return *this;
    Component::operator=(other);
    description_name = other.description_name;
    applied_description_name = other.applied_description_name;
    outer_box = other.outer_box;
    dialog = other.dialog;
    table_scroll_box = other.table_scroll_box;
    navigation_box = other.navigation_box;
    page_navigation = other.page_navigation;
    journals_callback = other.journals_callback;
    decoration = other.decoration;
    calendar_picker = other.calendar_picker;
    account_item_picker_window = other.account_item_picker_window;
    classify_picker_window = other.classify_picker_window;
    record_generator = other.record_generator;
    throttle = other.throttle;
    return *this;
}

SubjournalTableComponent::~SubjournalTableComponent() {
    if (page_coro) page_coro->destroy();
}

// The entries of the chosen description, narrowed a slice at a time: the year's list is shared
// and may be long, and only what passes is copied for the pages. A new description drops the
// filters first: they were chosen for the entries of the old one.
SubjournalTableComponent::Rows SubjournalTableComponent::narrow(Rows entries) {
    if (*description_name != applied_description_name) {
        decoration->clear_filters();
        applied_description_name = *description_name;
    }
    constexpr std::size_t slice = 4096;
    const auto keep =
        kiv::format::journal::filter::description_name(applied_description_name).second;
    std::list<kiv::format::Journal> narrowed;
    for (std::size_t begin = 0; begin < entries->size(); begin += slice) {
        const std::size_t end = std::min(begin + slice, entries->size());
        narrowed.splice(narrowed.end(), keep(std::list<kiv::format::Journal>(
                                            entries->begin() + static_cast<std::ptrdiff_t>(begin),
                                            entries->begin() + static_cast<std::ptrdiff_t>(end))));
    }
    return kiv::web::callback::pplx::make_rows(std::move(narrowed));
}

void SubjournalTableComponent::configure() {
    // another chosen name rebuilds the pages without a fetch
    if (*description_name != applied_description_name) decoration->mark_stale();
    // A rebuild waits until no worker builds a page of the old rows; meanwhile the page on show
    // stays, and nothing is fetched.
    const bool waiting = decoration->waits_for_worker(page_coro, *journals_callback);
    if (auto page = decoration->advance(page_coro, *journals_callback, [this](Rows entries) {
            return narrow(std::move(entries));
        })) {
        table_scroll_box.reset(std::move(page));
        page_navigation.reset(decoration->create_navigation());
    }
    append_child(outer_box.get());
    append_child(calendar_picker.get());
    append_child(account_item_picker_window.get());
    append_child(classify_picker_window.get());
    append_child(dialog.get());
    outer_box->append_child(table_scroll_box.get());
    outer_box->append_child(navigation_box.get());
    if (decoration->is_page_shown()) navigation_box->append_child(page_navigation.get());
    if (waiting) return;

    kiv::web::fetch_year_list_when_due(mod, throttle, *journals_callback, list_path,
                                       decoration->mark_stale_fc());
}
