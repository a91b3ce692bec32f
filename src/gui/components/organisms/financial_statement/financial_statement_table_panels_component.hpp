#pragma once
// The five statement tables in two columns inside one vertically scrolling area: 資産 over 費用
// on the left, 負債 over 資本 over 収益 on the right. The layout follows the tables' heights; the
// panels are painted again whenever a table is rebuilt.
#include <array>
#include <cstdint>
#include <map>

#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"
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

    // Lays out again when a height changed; scroll box -> capture -> frames -> tables.
    void configure() override;
    // Places the frames after the tables' heights and makes a new scroll box and capture.
    void create_panels();

    // The frame of the table at `index` of `order` (for tests and the layout).
    const kiv::gui::View<std::nullptr_t>* frame_view(std::size_t index) const {
        return frames[index]->get_view();
    }
    int get_scroll_height() const { return scroll_height; }
    std::uint64_t get_layout_count() const { return layout_count; }

  private:
    std::map<int, int> heights;
    kiv::value_ptr<ScrollBoxComponent> scroll_box;
    std::array<kiv::value_ptr<RectComponent>, 5> frames;
    std::array<kiv::value_ptr<FinancialStatementTableComponent>, 5> tables;
    kiv::value_ptr<CaptureComponent> capture;
    std::array<std::uint64_t, 5> painted_builds{};
    int scroll_height = 0;
    std::uint64_t layout_count = 0;
};
