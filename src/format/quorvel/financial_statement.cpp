/*
 * Reads FinancialStatement records from JSON through read_json_record, asserting at RecordShape's
 * location on failure. It also defines a named filter on the financial category. Beyond the shape,
 * a year, a created_at date-time and a category below 6 are required.
 */
#include "format/quorvel/financial_statement.hpp"

#include "assert/assert.hpp"
#include "utils/pattern.hpp"

namespace kiv::format {

bool FinancialStatement::is_valid(const Json::Value& value) {
    return json_record_passes<FinancialStatement>(value);
}

FinancialStatement::FinancialStatement(Json::Value value) {
    using Shape = RecordShape<FinancialStatement>;
    kiv::assert::check_boolean(read_json_record(value, *this), Shape::check_file,
                               Shape::check_line);
}

bool RecordShape<FinancialStatement>::values_pass(const FinancialStatement& record) {
    // the decimal text has no leading zeros, so 999 and 10000 are refused
    return kiv::utils::is_year(std::to_string(record.year)) &&
           kiv::utils::is_datetime(record.created_at) && record.financial_category < 6;
}

namespace financial_statement::filter {

// The key reads like "financial_category:2". The filter moves matching lines out of the list it
// takes by value and keeps their order.
Named financial_category(FinancialCategory category) {
    return {"financial_category:" + std::to_string(static_cast<unsigned>(category)),
            [category](std::list<FinancialStatement> lines) {
                std::list<FinancialStatement> kept;
                for (auto& line : lines)
                    if (line.financial_category == static_cast<unsigned>(category))
                        kept.push_back(std::move(line));
                return kept;
            }};
}

}  // namespace financial_statement::filter

}  // namespace kiv::format
