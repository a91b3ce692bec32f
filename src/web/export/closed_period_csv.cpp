#include "web/export/closed_period_csv.hpp"

#include <stdexcept>
#include <string>

#include "utils/csv_writer.hpp"
#include "utils/date_number_text.hpp"
#include "utils/json.hpp"
#include "web/request/send.hpp"

namespace kiv::web::csv_export {

namespace {

template <class F>
std::list<F> read_body(std::string_view body) {
    Json::Value array = kiv::utils::parse_json(std::string(body));
    if (!array.isArray()) throw std::runtime_error("[JSON] BODY IS NOT AN ARRAY");
    return kiv::web::request::read_list<F>(array);
}

}  // namespace

void write_general_ledger_csv(const std::list<kiv::format::GeneralLedger>& lines,
                              const std::filesystem::path& target) {
    kiv::csv::FileWriter writer(target, general_ledger_header);
    for (const auto& line : lines) {
        writer.field(kiv::utils::to_date(line.date))
            .field(line.account_name)
            .field(line.corresponed_account_name)
            .field(line.journal_description)
            .field(std::int64_t{line.debit_money})
            .field(std::int64_t{line.credit_money});
        writer.end_line();
    }
    writer.commit();
}

void write_financial_statement_csv(const std::list<kiv::format::FinancialStatement>& lines,
                                   const std::filesystem::path& target) {
    const auto names = kiv::format::financial_category_names();
    kiv::csv::FileWriter writer(target, financial_statement_header);
    for (const auto& line : lines) {
        const auto name = names.find(line.financial_category);
        writer.field(name == names.end() ? std::string() : name->second)
            .field(line.account_name)
            .field(std::int64_t{line.money});
        writer.end_line();
    }
    writer.commit();
}

void write_general_ledger_csv(std::string_view body, const std::filesystem::path& target) {
    write_general_ledger_csv(read_body<kiv::format::GeneralLedger>(body), target);
}

void write_financial_statement_csv(std::string_view body, const std::filesystem::path& target) {
    write_financial_statement_csv(read_body<kiv::format::FinancialStatement>(body), target);
}

}  // namespace kiv::web::csv_export
