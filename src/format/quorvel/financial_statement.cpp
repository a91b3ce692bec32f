#include "format/quorvel/financial_statement.hpp"

#include "assert/assert.hpp"
#include "utils/pattern.hpp"

namespace kiv::format {

bool FinancialStatement::is_valid(const Json::Value& value) {
    if (!value.isObject()) return false;
    for (const char* key : {"id", "journal_closed_id", "year", "financial_category", "account_code",
                            "account_name", "money", "created_at"})
        if (!value.isMember(key)) return false;
    for (const char* key :
         {"id", "journal_closed_id", "year", "financial_category", "account_code"})
        if (!value[key].isUInt()) return false;
    if (!value["account_name"].isString() || !value["money"].isInt() ||
        !value["created_at"].isString())
        return false;
    // the decimal text has no leading zeros, so 999 and 10000 are refused
    if (!kiv::utils::is_year(std::to_string(value["year"].asUInt()))) return false;
    if (!kiv::utils::is_datetime(value["created_at"].asString())) return false;
    return value["financial_category"].asUInt() < 6;
}

FinancialStatement::FinancialStatement(Json::Value value) : json(std::move(value)) {
    kiv::assert::check_boolean(is_valid(json), "include/format/quorvel/financial_statement",
                               __LINE__);
    id = json["id"].asUInt();
    journal_closed_id = json["journal_closed_id"].asUInt();
    year = json["year"].asUInt();
    financial_category = json["financial_category"].asUInt();
    account_code = json["account_code"].asUInt();
    account_name = json["account_name"].asString();
    money = json["money"].asInt();
    created_at = json["created_at"].asString();
}

namespace financial_statement::filter {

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
