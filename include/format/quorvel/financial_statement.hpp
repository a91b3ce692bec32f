#pragma once
// One line of the financial statements (決算書) of a closed period: the amount of one account
// item in one financial category. Only read.
#include <json/value.h>

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <utility>

#include "format/financial_category.hpp"
#include "format/record_shape.hpp"

namespace kiv::format {

struct FinancialStatement {
    // Zeros and empty texts (a slot for the reader to fill).
    FinancialStatement() = default;
    // From one element of "/financial_statements/json?journal_closed_id=". A missing key, a
    // wrong JSON type, a year outside 1000-9999, a `created_at` that is not
    // "YYYY-MM-DD hh:mm:ss" or a category of 6 or more fails the assertion
    // "[CHECK BOOLEAN] FALSE" (kiv::assert::Error). Category 0 passes; it has no name. Every key
    // received is kept.
    explicit FinancialStatement(Json::Value value);

    FinancialStatement(const FinancialStatement&) = default;
    FinancialStatement(FinancialStatement&&) = default;
    FinancialStatement& operator=(const FinancialStatement&) = default;
    FinancialStatement& operator=(FinancialStatement&&) = default;

    static bool is_valid(const Json::Value& value);

    std::uint32_t id = 0;
    std::uint32_t journal_closed_id = 0;
    std::uint32_t year = 0;
    std::uint32_t financial_category = 0;
    std::uint32_t account_code = 0;
    CompactText account_name;
    std::int32_t money = 0;
    CompactText created_at;
    JsonMirror json;
};

template <>
struct RecordShape<FinancialStatement> {
    static constexpr std::array<RecordKey<FinancialStatement>, 8> keys = {{
        {"id", &FinancialStatement::id},
        {"journal_closed_id", &FinancialStatement::journal_closed_id},
        {"year", &FinancialStatement::year},
        {"financial_category", &FinancialStatement::financial_category},
        {"account_code", &FinancialStatement::account_code},
        {"account_name", &FinancialStatement::account_name},
        {"money", &FinancialStatement::money},
        {"created_at", &FinancialStatement::created_at},
    }};
    static constexpr JsonMirror FinancialStatement::*mirror = &FinancialStatement::json;
    static constexpr const char* check_file = "include/format/quorvel/financial_statement";
    static constexpr int check_line = 26;
    static bool values_pass(const FinancialStatement& record);
};

namespace financial_statement::filter {

using Named =
    std::pair<std::string,
              std::function<std::list<FinancialStatement>(std::list<FinancialStatement>)>>;

// "financial_category:" and the category; keeps the lines of that category, in their order.
Named financial_category(FinancialCategory category);

}  // namespace financial_statement::filter

}  // namespace kiv::format
