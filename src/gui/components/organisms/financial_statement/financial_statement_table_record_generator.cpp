/*
 * Turns one statement line into its table row: the account name and std::to_string of the amount,
 * laid out by the shared text_row helper with the row height, column widths and text size given at
 * construction.
 */
#include "gui/components/organisms/financial_statement/financial_statement_table_record_generator.hpp"

#include <string>
#include <utility>

#include "gui/components/organisms/general_ledger/text_row.hpp"

FinancialStatementTableRecordGenerator::FinancialStatementTableRecordGenerator(
    kiv::gui::MOD mod, unsigned int height, std::vector<unsigned int> td_width,
    unsigned int text_size)
    : mod(mod), height(height), td_width(std::move(td_width)), text_size(text_size) {}

std::list<TdComponent> FinancialStatementTableRecordGenerator::operator()(
    kiv::format::FinancialStatement line) const {
    return kiv::gui::text_row(mod, height, td_width, text_size,
                              {line.account_name, std::to_string(line.money)});
}
