#include "gui/components/organisms/general_ledger/general_ledger_table_component.hpp"

#include <string>

#include "gui/components/molecules/table/table_header_generator.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

namespace {

constexpr const char* list_path = "/general_ledgers/json?journal_closed_id=";

}  // namespace

GeneralLedgerTableComponent::GeneralLedgerTableComponent(kiv::gui::MOD mod)
    : Component(mod, false), fetched_closed_id(std::make_shared<std::atomic<std::uint32_t>>(0)) {
    const kiv::gui::ClassicTheme theme;
    const unsigned small = theme.font_sizes[1];  // 18
    const unsigned large = theme.font_sizes[2];  // 22
    const unsigned th_height = large * 4 / 3;    // 29
    const unsigned tr_height = small * 4 / 3;    // 24
    const unsigned width = theme.window_w;       // 1024
    std::vector<unsigned> widths{100, 100, 100, 0, 100, 100};
    widths[3] = width - 500;                                              // 524
    const unsigned height = theme.window_h - theme.header_h - 3 * large;  // 652

    TableHeaderGenerator header(mod, th_height - 1, widths, 80, 80, 80, 255, large, 255, 255, 255,
                                {"日付", "勘定科目", "相手科目", "摘要欄", "借方金額", "貸方金額"});
    get_callback = kiv::make_value<Holder>(mod, "general_ledgers");
    record_generator =
        kiv::make_value<GeneralLedgerTableRecordGenerator>(mod, tr_height, widths, small);
    decoration_callback = kiv::make_value<Model>(mod, width, height, th_height, tr_height, widths,
                                                 header, *record_generator, theme.table_page_rows);
    page_table.reset(decoration_callback->create_page_table());
    navigation.reset(decoration_callback->create_navigation());
    const unsigned nav_height = navigation->get_height();
    table_box = kiv::make_value<BoxComponent>(
        mod, width, theme.window_h - theme.header_h - 2 * nav_height, kiv::gui::box::TOP_CENTER);
    navigation_box =
        kiv::make_value<BoxComponent>(mod, width, 2 * nav_height, kiv::gui::box::BOTTOM_CENTER);
}

// The copy builds its own pages; it shares the throttle (Timer copies share their state).
GeneralLedgerTableComponent::GeneralLedgerTableComponent(const GeneralLedgerTableComponent& other)
    : Component(other),
      fetched_closed_id(other.fetched_closed_id),
      table_box(other.table_box),
      page_table(other.page_table),
      navigation_box(other.navigation_box),
      navigation(other.navigation),
      get_callback(other.get_callback),
      decoration_callback(other.decoration_callback),
      record_generator(other.record_generator),
      throttle(other.throttle) {}

GeneralLedgerTableComponent& GeneralLedgerTableComponent::operator=(
    const GeneralLedgerTableComponent& other) {
    if (this == &other) return *this;
    Component::operator=(other);
    fetched_closed_id = other.fetched_closed_id;
    table_box = other.table_box;
    page_table = other.page_table;
    navigation_box = other.navigation_box;
    navigation = other.navigation;
    get_callback = other.get_callback;
    decoration_callback = other.decoration_callback;
    record_generator = other.record_generator;
    page_coro.reset();
    throttle = other.throttle;
    return *this;
}

GeneralLedgerTableComponent::~GeneralLedgerTableComponent() {
    if (page_coro) page_coro->destroy();
}

void GeneralLedgerTableComponent::configure() {
    if (auto page = decoration_callback->advance(page_coro, *get_callback)) {
        page_table.reset(std::move(page));
        navigation.reset(decoration_callback->create_navigation());
    }
    append_child(table_box.get());
    table_box->append_child(page_table.get());
    table_box->append_child(navigation_box.get());
    if (decoration_callback->is_page_shown()) navigation_box->append_child(navigation.get());

    const std::uint32_t selected = mod.store->journal_closed_id.load();
    const bool stale = !get_callback->is_current() || fetched_closed_id->load() != selected;
    // the rows are for the period this request asks for, whatever is chosen meanwhile
    kiv::web::fetch_when_due(
        mod, throttle, *get_callback, stale,
        [selected] { return list_path + std::to_string(selected); },
        [fetched = fetched_closed_id, selected, mark_stale = decoration_callback->mark_stale_fc()] {
            fetched->store(selected);
            mark_stale();
        });
}
