#pragma once
// Stacks child components top to bottom, one per row, as a one-column table: every row is
// `tr_height` high and `width` wide.
#include <list>
#include <memory>

#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class ListVerticalComponent : public Component {
  public:
    ListVerticalComponent(kiv::gui::MOD mod, unsigned tr_height, unsigned width,
                          std::list<ChildGenerator> items);
    ListVerticalComponent(const ListVerticalComponent& other);
    ListVerticalComponent& operator=(const ListVerticalComponent& other);
    ~ListVerticalComponent() override;

    void configure() override { append_child(table.get()); }

  private:
    kiv::value_ptr<TableComponent> table;
};
