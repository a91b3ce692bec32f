#pragma once
// The statement lines of one financial category of the selected closed period: a title row
// with the category's name and "合計:" and the category's total, then one row per line (account
// name, amount) in the service's order. No paging: the panels scroll, and build only the rows
// in view (build_row), so a category of any length costs what is in view.
//
// The five tables of the statements page share one FinancialStatementFeed; a table made on its
// own has a feed of its own. A table takes up the lines again after every successful fetch of
// its feed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "format/quorvel/financial_statement.hpp"
#include "gui/components/component.hpp"
#include "gui/components/organisms/financial_statement/financial_statement_feed.hpp"

class FinancialStatementTableComponent : public Component {
  public:
    // Rows follow each other this far apart; the title row is taller and the first line's row
    // lies over its foot, as in one table of both.
    static constexpr std::uint32_t row_step = 24;
    static constexpr std::uint32_t title_height = 29;

    FinancialStatementTableComponent(kiv::gui::MOD mod, kiv::format::FinancialCategory category);
    FinancialStatementTableComponent(kiv::gui::MOD mod, kiv::format::FinancialCategory category,
                                     FinancialStatementFeed feed);
    FinancialStatementTableComponent(const FinancialStatementTableComponent& other);
    FinancialStatementTableComponent& operator=(const FinancialStatementTableComponent& other);
    ~FinancialStatementTableComponent() override;

    // Takes up the lines after a new fetch, then lets the feed fetch when due. Attaches nothing:
    // the owner builds the rows it shows.
    void configure() override;
    // Takes up the feed's lines of this category.
    void update_table();

    // Builds the title row (0) or the row of a line (1 on) on its own at (x, y) of its parent.
    using RowBuilder =
        std::function<std::unique_ptr<Component>(std::size_t row, std::int32_t x, std::int32_t y)>;
    std::size_t row_count() const { return taken->lines.size() + 1; }
    // Builds the rows as the table stands now, whatever lines it takes up later.
    RowBuilder row_builder() const;

    // The lines taken up and their total; never changed once taken up.
    struct Taken {
        std::vector<kiv::format::FinancialStatement> lines;
        std::int64_t total = 0;
    };
    std::shared_ptr<const Taken> get_taken() const { return taken; }
    // Whether the rows of two takes show the same: the same names and amounts in the same order.
    static bool same_rows(const Taken& a, const Taken& b);

    std::uint32_t get_width() const { return width; }
    std::uint32_t get_height() const { return height; }
    // Grows by one with every rebuild.
    std::uint64_t get_build_count() const { return build_count; }
    std::int64_t get_total() const { return taken->total; }

  private:
    kiv::format::FinancialCategory category;
    FinancialStatementFeed feed;
    std::uint64_t built_generation = 0;
    std::uint64_t build_count = 0;
    std::uint32_t width = 500;
    std::uint32_t height = 0;
    std::shared_ptr<const Taken> taken;
};
