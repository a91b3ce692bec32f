#pragma once
// The statement lines of one financial category of the selected closed period: a title row
// with the category's name and "合計:" and the category's total, then one row per line (account
// name, amount) in the service's order. No paging: the panels scroll.
//
// The five tables of the statements page share one FinancialStatementFeed; a table made on its
// own has a feed of its own. A table is rebuilt after every successful fetch of its feed.
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "format/quorvel/financial_statement.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/organisms/financial_statement/financial_statement_feed.hpp"
#include "utils/value_ptr.hpp"

class FinancialStatementTableRecordGenerator {
  public:
    FinancialStatementTableRecordGenerator(kiv::gui::MOD mod, unsigned height,
                                           std::vector<unsigned> td_width, unsigned text_size);
    std::list<TdComponent> operator()(kiv::format::FinancialStatement line) const;

  private:
    kiv::gui::MOD mod;
    unsigned height;
    std::vector<unsigned> td_width;
    unsigned text_size;
};

class FinancialStatementTableComponent : public Component {
  public:
    FinancialStatementTableComponent(kiv::gui::MOD mod, kiv::format::FinancialCategory category);
    FinancialStatementTableComponent(kiv::gui::MOD mod, kiv::format::FinancialCategory category,
                                     FinancialStatementFeed feed);
    FinancialStatementTableComponent(const FinancialStatementTableComponent& other);
    FinancialStatementTableComponent& operator=(const FinancialStatementTableComponent& other);
    ~FinancialStatementTableComponent() override;

    // Rebuilds after a new fetch, attaches box -> table, then lets the feed fetch when due.
    void configure() override;
    // Builds the rows from the feed's lines of this category.
    void update_table();

    std::uint32_t get_width() const { return width; }
    std::uint32_t get_height() const { return height; }
    // Grows by one with every rebuild.
    std::uint64_t get_build_count() const { return build_count; }
    std::int64_t get_total() const { return total; }

  private:
    kiv::format::FinancialCategory category;
    FinancialStatementFeed feed;
    std::uint64_t built_generation = 0;
    std::uint64_t build_count = 0;
    std::int64_t total = 0;
    std::uint32_t width = 500;
    std::uint32_t height = 0;
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<TableComponent> table;
};
