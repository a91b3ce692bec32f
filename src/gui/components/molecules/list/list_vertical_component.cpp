/*
 * Lays items out in one column: the constructor makes a single-cell row for each generator, in
 * list order, and hands all rows to a table with one column width.
 */
#include "gui/components/molecules/list/list_vertical_component.hpp"

#include <vector>

ListVerticalComponent::ListVerticalComponent(kiv::gui::MOD mod, unsigned tr_height, unsigned width,
                                             std::list<ChildGenerator> items)
    : Component(mod, false) {
    std::list<TrComponent> tr;
    for (auto& item : items) {
        // Each generator is moved into its cell and items is not read again; no items give a table
        // with no rows.
        std::list<TdComponent> td{TdComponent(this->mod, std::move(item))};
        tr.emplace_back(this->mod, std::move(td));
    }
    table = std::make_unique<TableComponent>(this->mod, tr_height, std::vector<unsigned>{width},
                                             std::move(tr));
}

ListVerticalComponent::ListVerticalComponent(const ListVerticalComponent& other) = default;

ListVerticalComponent& ListVerticalComponent::operator=(const ListVerticalComponent& other) =
    default;

ListVerticalComponent::~ListVerticalComponent() = default;
