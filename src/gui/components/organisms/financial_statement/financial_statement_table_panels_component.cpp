#include "gui/components/organisms/financial_statement/financial_statement_table_panels_component.hpp"

#include <algorithm>

#include "gui/theme.hpp"

namespace {

constexpr int gap = 23;
constexpr int top = 1;

}  // namespace

FinancialStatementTablePanelsComponent::FinancialStatementTablePanelsComponent(kiv::gui::MOD mod)
    : Component(mod, false) {
    const FinancialStatementFeed feed(mod);
    for (std::size_t i = 0; i < order.size(); ++i)
        tables[i] = kiv::make_value<FinancialStatementTableComponent>(mod, order[i], feed);
    for (int category = 0; category <= 6; ++category) heights[category] = 0;
    create_panels();
}

FinancialStatementTablePanelsComponent::FinancialStatementTablePanelsComponent(
    const FinancialStatementTablePanelsComponent& other) = default;
FinancialStatementTablePanelsComponent& FinancialStatementTablePanelsComponent::operator=(
    const FinancialStatementTablePanelsComponent& other) = default;
FinancialStatementTablePanelsComponent::~FinancialStatementTablePanelsComponent() = default;

void FinancialStatementTablePanelsComponent::create_panels() {
    const kiv::gui::ClassicTheme theme;
    auto h = [this](std::size_t i) { return static_cast<int>(tables[i]->get_height()); };
    auto w = [this](std::size_t i) { return static_cast<int>(tables[i]->get_width()); };
    const int right_x = w(0) + gap;
    // 資産, 費用 | 負債, 資本, 収益
    const int x[5] = {0, 0, right_x, right_x, right_x};
    const int y[5] = {top, h(0) + gap, top, h(2) + gap, h(2) + gap + h(3) + gap};
    const int adds[5] = {h(0) + top, h(1) + gap, h(2) + top, h(3) + gap, h(4) + gap};
    int left = 0;
    int right = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        heights[order[i]] = h(i);
        frames[i] = kiv::make_value<RectComponent>(mod, x[i], y[i], tables[i]->get_width(),
                                                   tables[i]->get_height(), 40, 40, 40, 255);
        (i < 2 ? left : right) += adds[i];
    }
    scroll_height = std::max(left, right);
    const int box_height = static_cast<int>(theme.window_h - theme.header_h) - 2 -
                           3 * static_cast<int>(theme.font_sizes[2]);  // 650
    scroll_box = kiv::make_value<ScrollBoxComponent>(
        mod, theme.window_w, box_height, kiv::gui::box::CENTER, theme.window_w, scroll_height,
        false, true, 20, 0, 0, std::min(0, box_height - scroll_height), 0, 40, 40, 40, 255);
    capture = kiv::make_value<CaptureComponent>(mod);
    ++layout_count;
}

void FinancialStatementTablePanelsComponent::configure() {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (heights[order[i]] != static_cast<int>(tables[i]->get_height())) {
            create_panels();
            break;
        }
    }
    append_child(scroll_box.get());
    scroll_box->append(capture.get());
    for (std::size_t i = 0; i < order.size(); ++i) capture->append_child(frames[i].get());
    // attaching a table runs its configure: a rebuild (new lines) happens here
    for (std::size_t i = 0; i < order.size(); ++i) frames[i]->append_child(tables[i].get());

    // a rebuilt table is painted again even when its height (and so the layout) stayed
    bool rebuilt = false;
    for (std::size_t i = 0; i < order.size(); ++i) {
        rebuilt = rebuilt || painted_builds[i] != tables[i]->get_build_count();
        painted_builds[i] = tables[i]->get_build_count();
    }
    if (rebuilt) capture->recapture();
}
