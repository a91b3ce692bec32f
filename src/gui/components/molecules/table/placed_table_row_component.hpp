#pragma once
// One row of a table drawn on its own at a place in its parent: what a list of table rows
// too long to build whole (WindowedScrollBoxComponent) builds for each row in view. It looks
// as the same row does inside its whole table.
#include <cstdint>
#include <list>
#include <vector>

#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class PlacedTableRowComponent : public Component {
  public:
    // The row's cells, in columns of `column_widths`, in an area of w x h at (x, y).
    PlacedTableRowComponent(kiv::gui::MOD mod, std::int32_t x, std::int32_t y, std::uint32_t w,
                            std::uint32_t h, unsigned row_height,
                            std::vector<unsigned> column_widths, std::list<TdComponent> cells);
    PlacedTableRowComponent(const PlacedTableRowComponent& other);
    PlacedTableRowComponent& operator=(const PlacedTableRowComponent& other);
    ~PlacedTableRowComponent() override;

    // node -> area -> one-row table
    void configure() override;

  private:
    kiv::value_ptr<RectComponent> area;
    kiv::value_ptr<TableComponent> table;
};
