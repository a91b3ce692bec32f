#pragma once
// The two exports of a closed period: its general ledger as general_ledger.csv and its
// financial statements as financial_statement.csv, each written line by line from the service's
// answer body (a JSON array). Every line is checked before the file replaces the target; a
// failed check or write throws and leaves the target as it was, and so does a `stop` asked for
// while the folder's lock is awaited.
#include <filesystem>
#include <stop_token>
#include <string_view>

#include "format/quorvel/financial_statement.hpp"
#include "format/quorvel/general_ledger.hpp"

namespace kiv::web::csv_export {

inline constexpr std::string_view general_ledger_header =
    "仕訳日,勘定科目,相手科目,摘要欄,借方金額,貸方金額";
inline constexpr std::string_view financial_statement_header = "区分,勘定科目,金額";

// date (YYYY-MM-DD), account, counterpart account, description, debit, credit; in array order.
void write_general_ledger_csv(std::string_view body, const std::filesystem::path& target,
                              std::stop_token stop = {});
// category name (empty for a category without one), account, amount; in array order.
void write_financial_statement_csv(std::string_view body, const std::filesystem::path& target,
                                   std::stop_token stop = {});

}  // namespace kiv::web::csv_export
