/*
 * Lays items out in one table row: the constructor turns each generator into a cell, puts all
 * cells in a single row and gives the table one column width per cell.
 */
#include "gui/components/molecules/list/list_parallel_component.hpp"

#include <vector>

ListParallelComponent::ListParallelComponent(
    kiv::gui::MOD mod, unsigned tr_height, unsigned td_width,
    std::list<std::function<std::weak_ptr<kiv::gui::DOM>()>> items)
    : Component(mod, false) {
    std::list<TdComponent> cells;
    for (auto& item : items) cells.emplace_back(mod, item);
    std::list<TrComponent> rows;
    rows.emplace_back(mod, std::move(cells));
    // One equal width per item: three items at td_width 80 give {80, 80, 80}, while no items give
    // an empty row and no widths.
    std::vector<unsigned> td_width_vec(items.size(), td_width);
    table =
        std::make_unique<TableComponent>(mod, tr_height, std::move(td_width_vec), std::move(rows));
}

ListParallelComponent::ListParallelComponent(const ListParallelComponent& other) = default;

ListParallelComponent& ListParallelComponent::operator=(const ListParallelComponent& other) =
    default;

ListParallelComponent::~ListParallelComponent() = default;
