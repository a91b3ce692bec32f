#pragma once
// Items side by side: a table of one row with one cell of a fixed width per item.
#include <functional>
#include <list>
#include <memory>

#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class ListParallelComponent : public Component {
  public:
    ListParallelComponent(kiv::gui::MOD mod, unsigned tr_height, unsigned td_width,
                          std::list<std::function<std::weak_ptr<kiv::gui::DOM>()>> items);
    ListParallelComponent(const ListParallelComponent& other);
    ListParallelComponent& operator=(const ListParallelComponent& other);
    ~ListParallelComponent() override;

    void configure() override { append_child(table.get()); }

  private:
    kiv::value_ptr<TableComponent> table;
};
