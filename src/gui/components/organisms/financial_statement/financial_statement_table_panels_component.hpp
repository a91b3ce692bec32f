#pragma once
// The five statement tables in two columns inside one vertically scrolling area: 資産 over 費用
// on the left, 負債 over 資本 over 収益 on the right. The layout follows the tables' heights;
// only the rows in view are built and drawn (WindowedScrollBoxComponent), so a category of any
// length costs what is in view, and they are built again whenever a table took up new lines.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "gui/components/component.hpp"
#include "gui/components/molecules/scroll_box/windowed_scroll_box_component.hpp"
#include "gui/components/organisms/financial_statement/financial_statement_table_component.hpp"
#include "utils/value_ptr.hpp"

class FinancialStatementTablePanelsComponent : public Component {
  public:
    // the categories in layout order
    static constexpr std::array<kiv::format::FinancialCategory, 5> order{
        kiv::format::ASSET, kiv::format::EXPENSE, kiv::format::LIABILITY, kiv::format::CAPITAL,
        kiv::format::REVENUE};

    explicit FinancialStatementTablePanelsComponent(kiv::gui::MOD mod);
    FinancialStatementTablePanelsComponent(const FinancialStatementTablePanelsComponent& other);
    FinancialStatementTablePanelsComponent& operator=(
        const FinancialStatementTablePanelsComponent& other);
    ~FinancialStatementTablePanelsComponent() override;

    // Lays out again when a height changed, builds the rows again when a table took up new
    // lines; the scroll box with the rows in view.
    void configure() override;
    // Places the panels after the tables' heights.
    void create_panels();

    // Where the table at `index` of `order` lies in the scrolled content.
    const kiv::gui::scroll::Place& panel(std::size_t index) const { return panels[index]; }
    int get_scroll_height() const { return scroll_height; }
    std::uint64_t get_layout_count() const { return layout_count; }
    // Grows by one each time the rows are placed again (the tables took up new lines).
    std::uint64_t get_placing_count() const { return placing_count; }
    const WindowedScrollBoxComponent& get_rows() const { return *rows; }

  private:
    // Every table's rows as the items of the scroll box, the tables in layout order.
    void place_rows();

    kiv::value_ptr<WindowedScrollBoxComponent> rows;
    std::array<kiv::value_ptr<FinancialStatementTableComponent>, 5> tables;
    std::array<kiv::gui::scroll::Place, 5> panels{};
    std::array<std::uint64_t, 5> placed_builds{};
    // What the rows placed last show, table by table: rows that show the same again keep the
    // scroll position, other rows start at the top.
    std::array<std::shared_ptr<const FinancialStatementTableComponent::Taken>, 5> placed_taken{};
    int scroll_height = 0;
    std::uint64_t layout_count = 0;
    std::uint64_t placing_count = 0;
};
