#pragma once
// A grid: the table hands one row height and the column widths down to its rows, each
// row places itself below the rows before it and hands them on to its cells, and each
// cell takes its column's width after the widths before it. Their content inherits the
// cell's rectangle. None of them draws anything or takes input.
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "gui/components/atoms/table/table_view.hpp"
#include "gui/components/component.hpp"

// One cell: holds its content as a child generator.
class TdComponent : public Component {
  public:
    TdComponent(kiv::gui::MOD mod, std::function<std::weak_ptr<kiv::gui::DOM>()> content);
    TdComponent(const TdComponent& other);
    TdComponent& operator=(const TdComponent& other);
    ~TdComponent() override;

    void configure() override { append_dom(content()); }

  private:
    std::shared_ptr<kiv::gui::Td<std::nullptr_t>> view;
    std::function<std::weak_ptr<kiv::gui::DOM>()> content;
};

// One row: its cells in column order. It must not hold more cells than its table has
// columns; fewer leave the remaining columns empty.
class TrComponent : public Component {
  public:
    TrComponent(kiv::gui::MOD mod, std::list<TdComponent> cells);
    TrComponent(const TrComponent& other);
    TrComponent& operator=(const TrComponent& other);
    ~TrComponent() override;

    void configure() override;

  private:
    std::shared_ptr<kiv::gui::Tr<std::nullptr_t>> view;
    std::list<TdComponent> cells;
};

class TableComponent : public Component {
  public:
    TableComponent(kiv::gui::MOD mod, unsigned tr_height, std::vector<unsigned> td_width_vec,
                   std::list<TrComponent> rows);
    TableComponent(const TableComponent& other);
    TableComponent& operator=(const TableComponent& other);
    ~TableComponent() override;

    void configure() override;

    const kiv::gui::Table<std::nullptr_t>* get_view() const { return view.get(); }

  private:
    std::shared_ptr<kiv::gui::Table<std::nullptr_t>> view;
    std::list<TrComponent> rows;
};
