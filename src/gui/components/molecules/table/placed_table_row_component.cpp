/*
 * Builds one table row placed on its own. The constructor wraps the cells in a single TrComponent,
 * builds a TableComponent from it with the given row height and column widths, and puts the table
 * in a transparent rectangle of w x h at (x, y). Configure nests the table inside that rectangle.
 */
#include "gui/components/molecules/table/placed_table_row_component.hpp"

PlacedTableRowComponent::PlacedTableRowComponent(kiv::gui::MOD mod, std::int32_t x, std::int32_t y,
                                                 std::uint32_t w, std::uint32_t h,
                                                 unsigned row_height,
                                                 std::vector<unsigned> column_widths,
                                                 std::list<TdComponent> cells)
    : Component(mod, false) {
    // Transparent: the area only places the row.
    area = kiv::make_value<RectComponent>(mod, x, y, w, h, 0, 0, 0, 0);
    // The table takes a list of rows, so the cells become its one and only row.
    std::list<TrComponent> rows;
    rows.emplace_back(mod, std::move(cells));
    table =
        kiv::make_value<TableComponent>(mod, row_height, std::move(column_widths), std::move(rows));
}

PlacedTableRowComponent::PlacedTableRowComponent(const PlacedTableRowComponent& other) = default;

PlacedTableRowComponent& PlacedTableRowComponent::operator=(const PlacedTableRowComponent& other) =
    default;

PlacedTableRowComponent::~PlacedTableRowComponent() = default;

// The area is the node's child and the table sits inside it, so the table takes the area's place.
void PlacedTableRowComponent::configure() {
    append_child(area.get());
    area->append_child(table.get());
}
