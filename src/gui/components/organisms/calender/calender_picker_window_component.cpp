/*
 * Runs the calendar picker window: a window, a background layer, a capture, and a frame holding
 * the navigation strip above a table of a weekday header and six week rows. Three shares hold the
 * state: ymd is the shown date (shared with the strip), ymd_rendered is the date the table was
 * last built for, and on_select is the callback of the input that opened the window. Openers from
 * date_pikcer hold these weakly, toggle the window's flag in the store, and on opening set the
 * callback and the start date. configure builds the table again only while the window is open and
 * the shown date has changed. A day click calls the current callback and closes the window.
 */
#include "gui/components/organisms/calender/calender_picker_window_component.hpp"

#include <iostream>
#include <list>
#include <vector>

#include "assert/assert.hpp"
#include "chrono/calendar.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/molecules/item/click_item_component.hpp"
#include "gui/components/molecules/table/table_header_generator.hpp"
#include "gui/components/organisms/calender/calender_grid.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

namespace {

// A click on a day: hands the date to the callback of the input that opened the window,
// then closes the window.
struct DayAction {
    // Held weakly, so a day cell that outlives the picker calls nothing but still closes the
    // window.
    std::weak_ptr<CalenderPickerWindowComponent::DateCallback> on_select;
    std::chrono::year_month_day date;
    kiv::gui::MOD mod;
    std::string window_id;

    void operator()() const {
        // The slot is read at click time, so a cell built before a later opening still reaches the
        // input that opened the window last.
        if (auto callback = on_select.lock()) (*callback)(date);
        kiv::assert::check_contains(mod.store->windows, window_id, "");
        mod.store->windows.at(window_id) = false;
    }
};

// The button of one date input: opens the window on the input's date, or closes it when
// it is open. The picker's state is held weakly: an opener that outlives its picker does
// nothing.
struct OpenerAction {
    kiv::gui::MOD mod;
    std::weak_ptr<CalenderNavigationComponent> navigation;
    std::weak_ptr<CalenderPickerWindowComponent::DateCallback> on_select;
    std::weak_ptr<std::chrono::year_month_day> ymd_rendered;
    std::string window_id;
    CalenderPickerWindowComponent::DateCallback callback;
    std::chrono::year_month_day start;

    // If the strip, the slot or the rendered date is gone, the button does nothing, not even
    // toggling the window.
    void operator()() const {
        auto shown = navigation.lock();
        auto slot = on_select.lock();
        auto rendered = ymd_rendered.lock();
        if (!shown || !slot || !rendered) return;
        kiv::assert::check_contains(mod.store->windows, window_id, "");
        bool& open = mod.store->windows.at(window_id);
        // A second click, on this input's button or on any other opener of the picker, closes the
        // window again.
        open = !open;
        // Closing keeps the callback and both dates as they are.
        if (!open) return;
        *slot = callback;
        // A date that differs from whatever the grid shows, so that every opening rebuilds
        // the grid and takes a new picture of it.
        *rendered = kiv::chrono::next_year(start);
        // Moves the shown date to the start and has the strip rebuilt, so its month click returns
        // here.
        shown->set_start(start);
    }
};

}  // namespace

CalenderPickerWindowComponent::CalenderPickerWindowComponent(kiv::gui::MOD mod, unsigned size)
    : Component(mod, false), size(size) {
    const kiv::gui::ClassicTheme theme;
    // Both dates start at today in UTC and are equal, so the first configure while open keeps the
    // table built below.
    const auto today = kiv::chrono::utc_date(std::chrono::system_clock::now());
    ymd_rendered = std::make_shared<std::chrono::year_month_day>(today);
    ymd = std::make_shared<std::chrono::year_month_day>(today);
    // A no-op callback, so a day clicked before any opener has run does nothing but close the
    // window.
    on_select = std::make_shared<DateCallback>([](std::chrono::year_month_day) {});

    const auto& colour = theme.window_color;
    window = std::make_unique<WindowComponent>(this->mod, get_width(), get_height(), colour.r,
                                               colour.g, colour.b, colour.a);
    const std::string id = window->get_id();
    kiv::assert::check_contains(this->mod.store->windows, id, "");
    // The window starts closed. The check requires that creating the window registered its id in
    // the store.
    this->mod.store->windows.at(id) = false;
    bg_layer = std::make_unique<WindowBgLayerComponent>(this->mod);
    // Must follow the window's creation, because update_table reads the window id for the day
    // actions.
    update_table();
    // The strip shares ymd, so its buttons move the same date this window compares with
    // ymd_rendered.
    navigation = std::make_shared<CalenderNavigationComponent>(this->mod, size, ymd);
    const unsigned cell = get_cell();
    box_frame = std::make_unique<BoxComponent>(this->mod, get_width(), get_height(), colour.r,
                                               colour.g, colour.b, colour.a, kiv::gui::box::CENTER);
    box_navigation =
        std::make_unique<BoxComponent>(this->mod, get_width(), cell, kiv::gui::box::TOP_CENTER);
    // Seven cells high: the weekday header and six week rows, with the strip taking one more cell
    // on top.
    box_table = std::make_unique<BoxComponent>(this->mod, get_width(), 7 * cell,
                                               kiv::gui::box::BOTTOM_CENTER);
    capture = std::make_unique<CaptureComponent>(this->mod, kiv::config::capture::ON);
}

CalenderPickerWindowComponent::CalenderPickerWindowComponent(
    const CalenderPickerWindowComponent& other) = default;

CalenderPickerWindowComponent& CalenderPickerWindowComponent::operator=(
    const CalenderPickerWindowComponent& other) = default;

CalenderPickerWindowComponent::~CalenderPickerWindowComponent() = default;

void CalenderPickerWindowComponent::configure() {
    // The window is attached even when closed; only its contents are skipped then.
    append_child(window.get());
    const std::string id = window->get_id();
    kiv::assert::check_contains(mod.store->windows, id, "");
    if (!mod.store->windows.at(id)) return;
    // The table is rebuilt only when the shown date differs from the one it was built for.
    if (*ymd_rendered != *ymd) {
        std::cout << " CalenderPickerWindowComponent::configure() update_table()" << std::endl;
        std::cout << kiv::chrono::describe_ymd(*ymd) << std::endl;
        update_table();
    }
    window->append_child(bg_layer.get());
    bg_layer->append_child(capture.get());
    capture->append_child(box_frame.get());
    box_frame->append_child(box_navigation.get());
    box_frame->append_child(box_table.get());
    box_navigation->append_child(navigation.get());
    box_table->append_child(table.get());
    // Must run before ymd_rendered is updated; afterwards the two dates are equal and the frame
    // would never be recaptured.
    check_capture();
    *ymd_rendered = *ymd;
}

void CalenderPickerWindowComponent::check_capture() {
    // Recaptures only on a date change, for example after a step button or a new opening.
    if (*ymd_rendered == *ymd) return;
    std::cout << "CalenderPickerWIndwoConponent::check_capture()" << std::endl;
    box_frame->recapture();
}

// Each call binds one input's callback and start date to the weak shares and the window id. The
// opener it returns does nothing once the picker is destroyed.
CalenderPickerWindowComponent::Factory CalenderPickerWindowComponent::date_pikcer() const {
    return [mod = mod, navigation = std::weak_ptr(navigation), on_select = std::weak_ptr(on_select),
            ymd_rendered = std::weak_ptr(ymd_rendered), window_id = window->get_id()](
               DateCallback callback, std::chrono::year_month_day start) -> Opener {
        return OpenerAction{mod,       navigation,          on_select, ymd_rendered,
                            window_id, std::move(callback), start};
    };
}

// A square cell in the row colour with the text in the given colour, wrapped in a click item
// inside a table cell.
TdComponent CalenderPickerWindowComponent::create_day_cell(std::string text,
                                                           std::function<void()> on_click,
                                                           unsigned char r, unsigned char g,
                                                           unsigned char b) {
    const kiv::gui::ClassicTheme theme;
    const unsigned cell = get_cell();
    BoxTextComponent day(mod, cell, cell, theme.row_color.r, theme.row_color.g, theme.row_color.b,
                         theme.row_color.a, kiv::gui::box::CENTER, false, std::move(text), size, r,
                         g, b);
    ClickItemComponent item(mod, std::move(on_click), ChildGenerator(day));
    return TdComponent(mod, ChildGenerator(item));
}

void CalenderPickerWindowComponent::update_table() {
    const kiv::gui::ClassicTheme theme;
    const unsigned cell = get_cell();
    // Seven equal columns, each one cell wide.
    const std::vector<unsigned> td_width(kiv::gui::calender::WEEK_DAYS, cell);
    const auto& header = theme.table_line_color;
    const auto& header_text = theme.table_text_color;
    TableHeaderGenerator header_cells(mod, cell, td_width, header.r, header.g, header.b, header.a,
                                      size, header_text.r, header_text.g, header_text.b,
                                      {"日", "月", "火", "水", "木", "金", "土"});
    std::list<TrComponent> rows{TrComponent(mod, header_cells())};

    const std::string window_id = window->get_id();
    // Uses the month of the shown date; its day plays no part. Header and grid both begin on
    // Sunday.
    for (const auto& week : kiv::gui::calender::month_grid(*ymd)) {
        std::list<TdComponent> cells;
        for (unsigned column = 0; column < week.size(); ++column) {
            // Empty places get a blank cell with a no-op click, so every week row keeps seven
            // cells.
            if (!week[column]) {
                cells.push_back(create_day_cell(
                    "", [] {}, 0, 0, 0));
                continue;
            }
            // Sundays and Saturdays in red.
            const bool weekend = column == 0 || column == kiv::gui::calender::WEEK_DAYS - 1;
            cells.push_back(create_day_cell(kiv::chrono::format_day(*week[column]),
                                            DayAction{on_select, *week[column], mod, window_id},
                                            weekend ? 255 : 0, 0, 0));
        }
        rows.emplace_back(mod, std::move(cells));
    }
    // Replaces the table; box_table receives the new one when configure next appends it.
    table = std::make_unique<TableComponent>(mod, cell, td_width, std::move(rows));
}
