/*
 * Keeps an unchanging snapshot (Taken) of one category's lines and total, built again only when
 * the feed's generation moves. It hands out row builders that draw from the snapshot they were
 * made with, so the owner can build any row in view on its own.
 */
#include "gui/components/organisms/financial_statement/financial_statement_table_component.hpp"

#include <algorithm>
#include <string>

#include "gui/components/molecules/table/placed_table_row_component.hpp"
#include "gui/components/molecules/table/table_header_generator.hpp"
#include "gui/components/organisms/financial_statement/financial_statement_table_record_generator.hpp"
#include "gui/theme.hpp"

namespace {

// These are the account name and amount columns; together they make up the table's width of 500.
const std::vector<unsigned> statement_td_width{250, 250};

}  // namespace

FinancialStatementTableComponent::FinancialStatementTableComponent(
    kiv::gui::MOD mod, kiv::format::FinancialCategory category)
    : FinancialStatementTableComponent(mod, category, FinancialStatementFeed(mod)) {}

FinancialStatementTableComponent::FinancialStatementTableComponent(
    kiv::gui::MOD mod, kiv::format::FinancialCategory category, FinancialStatementFeed feed)
    : Component(mod, false), category(category), feed(std::move(feed)) {
    // Recorded before the first take, so the first configure builds again only if a fetch has
    // finished since.
    built_generation = this->feed.generation();
    update_table();
}

FinancialStatementTableComponent::FinancialStatementTableComponent(
    const FinancialStatementTableComponent& other) = default;
FinancialStatementTableComponent& FinancialStatementTableComponent::operator=(
    const FinancialStatementTableComponent& other) = default;
FinancialStatementTableComponent::~FinancialStatementTableComponent() = default;

void FinancialStatementTableComponent::update_table() {
    // Keeps only this category's lines of the held list, in the list's order.
    const auto kept = kiv::format::financial_statement::filter::financial_category(category).second(
        feed.holder().get_list());
    Taken now;
    now.lines.assign(kept.begin(), kept.end());
    // summed in 64 bits: many 32-bit amounts may pass the 32-bit range together
    for (const auto& line : now.lines) now.total += line.money;
    // With 3 lines the height is 29 + 24 × 3 = 101; with none it is just the title's 29.
    height = title_height + row_step * static_cast<std::uint32_t>(now.lines.size());
    // A new Taken replaces the old one instead of changing it, so builders and panels holding the
    // old one keep seeing it.
    taken = std::make_shared<const Taken>(std::move(now));
    ++build_count;
}

bool FinancialStatementTableComponent::same_rows(const Taken& a, const Taken& b) {
    // The four-iterator form makes takes of different lengths unequal; other fields of a line are
    // not compared.
    return std::equal(
        a.lines.begin(), a.lines.end(), b.lines.begin(), b.lines.end(),
        [](const kiv::format::FinancialStatement& x, const kiv::format::FinancialStatement& y) {
            return x.account_name == y.account_name && x.money == y.money;
        });
}

FinancialStatementTableComponent::RowBuilder FinancialStatementTableComponent::row_builder() const {
    const kiv::gui::ClassicTheme theme;
    const FinancialStatementTableRecordGenerator record(mod, row_step, statement_td_width,
                                                        theme.font_sizes[1]);  // 18
    // Everything is captured by value, the taken pointer included, so the builder keeps showing
    // this snapshot.
    return [mod = mod, category = category, width = width, taken = taken, record](
               std::size_t row, std::int32_t x, std::int32_t y) -> std::unique_ptr<Component> {
        if (row == 0) {
            const unsigned large = kiv::gui::ClassicTheme().font_sizes[2];  // 22
            const auto names = kiv::format::financial_category_names();
            const auto name = names.find(category);
            // The header is one pixel lower than title_height, and an unknown category gets an
            // empty name.
            TableHeaderGenerator titles(mod, title_height - 1, statement_td_width, 80, 80, 80, 255,
                                        large, 255, 255, 255,
                                        {name == names.end() ? std::string() : name->second,
                                         "合計:" + std::to_string(taken->total)});
            return std::make_unique<PlacedTableRowComponent>(
                mod, x, y, width, title_height, row_step, statement_td_width, titles());
        }
        // Row r shows line r − 1; at() throws for a row beyond the snapshot.
        return std::make_unique<PlacedTableRowComponent>(mod, x, y, width, row_step, row_step,
                                                         statement_td_width,
                                                         record(taken->lines.at(row - 1)));
    };
}

void FinancialStatementTableComponent::configure() {
    const std::uint64_t generation = feed.generation();
    if (generation != built_generation) {
        update_table();
        built_generation = generation;
    }
    // Runs after the generation check, so lines from a request posted here are taken up in a later
    // configure.
    feed.fetch_if_due();
}
