/*
 * Lays the five statement tables of one shared feed out in two columns inside one windowed scroll
 * box, which builds only the rows in view. In each configure the tables take up new lines, and the
 * panels are laid out again when a height changed. When any table was rebuilt, the scroll box gets
 * a new list of row places and builders, and is told whether the rows shown stay the same.
 */
#include "gui/components/organisms/financial_statement/financial_statement_table_panels_component.hpp"

#include <algorithm>
#include <memory>

#include "gui/theme.hpp"

namespace {

constexpr int gap = 23;
constexpr int top = 1;

}  // namespace

FinancialStatementTablePanelsComponent::FinancialStatementTablePanelsComponent(kiv::gui::MOD mod)
    : Component(mod, false) {
    // One feed is copied into each table, so all five share one request, throttle and list.
    const FinancialStatementFeed feed(mod);
    for (std::size_t i = 0; i < order.size(); ++i)
        tables[i] = kiv::make_value<FinancialStatementTableComponent>(mod, order[i], feed);
    const kiv::gui::ClassicTheme theme;
    const int box_height = static_cast<int>(theme.window_h - theme.header_h) - 2 -
                           3 * static_cast<int>(theme.font_sizes[2]);  // 650
    rows = kiv::make_value<WindowedScrollBoxComponent>(mod, theme.window_w, box_height,
                                                       kiv::gui::box::CENTER, 20, 40, 40, 40, 255);
    // Panels come first because place_rows reads their positions. Recording the build counts
    // afterwards keeps the first configure from placing the rows again.
    create_panels();
    place_rows();
    for (std::size_t i = 0; i < order.size(); ++i) placed_builds[i] = tables[i]->get_build_count();
}

FinancialStatementTablePanelsComponent::FinancialStatementTablePanelsComponent(
    const FinancialStatementTablePanelsComponent& other) = default;
FinancialStatementTablePanelsComponent& FinancialStatementTablePanelsComponent::operator=(
    const FinancialStatementTablePanelsComponent& other) = default;
FinancialStatementTablePanelsComponent::~FinancialStatementTablePanelsComponent() = default;

void FinancialStatementTablePanelsComponent::create_panels() {
    auto h = [this](std::size_t i) { return static_cast<int>(tables[i]->get_height()); };
    auto w = [this](std::size_t i) { return static_cast<int>(tables[i]->get_width()); };
    // With 500-wide tables the right column starts at x 523. With h0 = 101 and h1 = 77, the left
    // column needs 101 + 1 + 77 + 23 = 202.
    const int right_x = w(0) + gap;
    // 資産, 費用 | 負債, 資本, 収益
    const int x[5] = {0, 0, right_x, right_x, right_x};
    const int y[5] = {top, h(0) + gap, top, h(2) + gap, h(2) + gap + h(3) + gap};
    const int adds[5] = {h(0) + top, h(1) + gap, h(2) + top, h(3) + gap, h(4) + gap};
    int left = 0;
    int right = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        panels[i] = {x[i], y[i], tables[i]->get_width(), tables[i]->get_height()};
        (i < 2 ? left : right) += adds[i];
    }
    // The scroll area is as tall as the taller column.
    scroll_height = std::max(left, right);
    ++layout_count;
}

void FinancialStatementTablePanelsComponent::place_rows() {
    using kiv::gui::scroll::Place;
    using Table = FinancialStatementTableComponent;
    // Item -> (table, row): the tables' rows one after the other.
    auto owners = std::make_shared<std::vector<std::pair<std::uint32_t, std::uint32_t>>>();
    std::vector<Place> places;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Place& at = panels[i];
        const std::size_t count = tables[i]->row_count();
        for (std::size_t row = 0; row < count; ++row) {
            // Row r lies r × 24 below the panel's top, so the 29-high title reaches 5 pixels under
            // the first line.
            const auto y = at.y + static_cast<std::int32_t>(row * Table::row_step);
            places.push_back({at.x, y, at.w, row == 0 ? Table::title_height : Table::row_step});
            owners->emplace_back(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(row));
        }
    }
    // The tables as they stand now: a later rebuild of one places the rows again.
    std::array<Table::RowBuilder, 5> builders;
    bool same = true;
    for (std::size_t i = 0; i < order.size(); ++i) {
        builders[i] = tables[i]->row_builder();
        auto taken = tables[i]->get_taken();
        // The first placing has no earlier takes, so it is never same. After a mismatch same_rows
        // is skipped, but every table's stored take is still replaced.
        same = same && placed_taken[i] && Table::same_rows(*placed_taken[i], *taken);
        placed_taken[i] = std::move(taken);
    }
    rows->set_items(
        kiv::gui::ClassicTheme().window_w, static_cast<std::uint32_t>(scroll_height),
        std::move(places),
        [owners, builders = std::move(builders)](std::size_t index, const Place& place) {
            // at() throws for an index beyond the places given.
            const auto [table, row] = owners->at(index);
            return builders[table](row, place.x, place.y);
        },
        same ? WindowedScrollBoxComponent::Continuity::same()
             : WindowedScrollBoxComponent::Continuity::other());
    ++placing_count;
}

void FinancialStatementTablePanelsComponent::configure() {
    // attaching a table runs its configure: a rebuild (new lines) happens here, before the rows
    // in view are built
    for (auto& table : tables) append_child(table.get());
    // A changed height means a table took up new lines. Every panel position is worked out again,
    // since the panels of a column stack on each other.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (panels[i].h != tables[i]->get_height()) {
            create_panels();
            break;
        }
    }
    // A table's height changes only when it takes up new lines: a rebuilt table is shown again
    // whether the layout changed or not.
    bool rebuilt = false;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Every count is refreshed, even after the first change is found.
        rebuilt = rebuilt || placed_builds[i] != tables[i]->get_build_count();
        placed_builds[i] = tables[i]->get_build_count();
    }
    // Runs after create_panels, so the rows take the new panel positions.
    if (rebuilt) place_rows();
    // Attached after the places are updated, so it builds its rows from the current list.
    append_child(rows.get());
}
