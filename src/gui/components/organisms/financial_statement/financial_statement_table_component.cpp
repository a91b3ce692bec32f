#include "gui/components/organisms/financial_statement/financial_statement_table_component.hpp"

#include <string>

#include "gui/components/molecules/table/table_header_generator.hpp"
#include "gui/components/organisms/general_ledger/text_row.hpp"
#include "gui/theme.hpp"

namespace {

const std::vector<unsigned> td_width{250, 250};

}  // namespace

FinancialStatementTableRecordGenerator::FinancialStatementTableRecordGenerator(
    kiv::gui::MOD mod, unsigned height, std::vector<unsigned> td_width, unsigned text_size)
    : mod(mod), height(height), td_width(std::move(td_width)), text_size(text_size) {}

std::list<TdComponent> FinancialStatementTableRecordGenerator::operator()(
    kiv::format::FinancialStatement line) const {
    return kiv::gui::text_row(mod, height, td_width, text_size,
                              {line.account_name, std::to_string(line.money)});
}

FinancialStatementTableComponent::FinancialStatementTableComponent(
    kiv::gui::MOD mod, kiv::format::FinancialCategory category)
    : FinancialStatementTableComponent(mod, category, FinancialStatementFeed(mod)) {}

FinancialStatementTableComponent::FinancialStatementTableComponent(
    kiv::gui::MOD mod, kiv::format::FinancialCategory category, FinancialStatementFeed feed)
    : Component(mod, false), category(category), feed(std::move(feed)) {
    built_generation = this->feed.generation();
    update_table();
}

FinancialStatementTableComponent::FinancialStatementTableComponent(
    const FinancialStatementTableComponent& other) = default;
FinancialStatementTableComponent& FinancialStatementTableComponent::operator=(
    const FinancialStatementTableComponent& other) = default;
FinancialStatementTableComponent::~FinancialStatementTableComponent() = default;

void FinancialStatementTableComponent::update_table() {
    const kiv::gui::ClassicTheme theme;
    const unsigned small = theme.font_sizes[1];  // 18
    const unsigned large = theme.font_sizes[2];  // 22
    const unsigned tr_height = small * 4 / 3;    // 24
    const unsigned th_height = large * 4 / 3;    // 29

    const auto kept = kiv::format::financial_statement::filter::financial_category(category).second(
        feed.holder().get_list());
    // summed in 64 bits: many 32-bit amounts may pass the 32-bit range together
    total = 0;
    for (const auto& line : kept) total += line.money;

    const auto names = kiv::format::financial_category_names();
    const auto name = names.find(category);
    TableHeaderGenerator titles(
        mod, th_height - 1, td_width, 80, 80, 80, 255, large, 255, 255, 255,
        {name == names.end() ? std::string() : name->second, "合計:" + std::to_string(total)});
    std::list<TrComponent> rows;
    rows.emplace_back(mod, titles());
    const FinancialStatementTableRecordGenerator record(mod, tr_height, td_width, small);
    for (const auto& line : kept) rows.emplace_back(mod, record(line));

    table = kiv::make_value<TableComponent>(mod, tr_height, td_width, std::move(rows));
    height = th_height + tr_height * static_cast<std::uint32_t>(kept.size());
    box = kiv::make_value<BoxComponent>(mod, width, height, kiv::gui::box::CENTER);
    ++build_count;
}

void FinancialStatementTableComponent::configure() {
    const std::uint64_t generation = feed.generation();
    if (generation != built_generation) {
        update_table();
        built_generation = generation;
    }
    append_child(box.get());
    box->append_child(table.get());
    feed.fetch_if_due();
}
