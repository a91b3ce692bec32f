/*
 * Writes a closed period's general ledger and financial statements as CSV files. Each record of
 * the answer body goes through the record reader straight into the file writer, and the file is
 * committed only after the last record.
 */
#include "web/export/closed_period_csv.hpp"

#include <string>

#include "format/record_reader.hpp"
#include "utils/csv_writer.hpp"
#include "utils/date_number_text.hpp"

namespace kiv::web::csv_export {

void write_general_ledger_csv(std::string_view body, const std::filesystem::path& target,
                              std::stop_token stop) {
    // The writer takes the stop, so the export ends if the stop is asked for while the folder's
    // lock is awaited.
    kiv::csv::FileWriter writer(target, general_ledger_header, std::move(stop));
    kiv::format::visit_records<kiv::format::GeneralLedger>(
        body, [&writer](const kiv::format::GeneralLedger& line) {
            // The amounts use brace initialisation, which rejects a narrowing conversion, so a
            // record amount wider than 64 bits would not compile.
            writer.field(kiv::utils::to_date(line.date))
                .field(line.account_name)
                .field(line.corresponed_account_name)
                .field(line.journal_description)
                .field(std::int64_t{line.debit_money})
                .field(std::int64_t{line.credit_money});
            writer.end_line();
        });
    // Reached only if every record was read and written; a throw from the reader or the writer
    // skips it.
    writer.commit();
}

void write_financial_statement_csv(std::string_view body, const std::filesystem::path& target,
                                   std::stop_token stop) {
    // The category-to-name map is built once per export, not once per line.
    const auto names = kiv::format::financial_category_names();
    kiv::csv::FileWriter writer(target, financial_statement_header, std::move(stop));
    kiv::format::visit_records<kiv::format::FinancialStatement>(
        body, [&writer, &names](const kiv::format::FinancialStatement& line) {
            // A category the map lacks gives an empty first field rather than a failure.
            const auto name = names.find(line.financial_category);
            writer.field(name == names.end() ? std::string() : name->second)
                .field(line.account_name)
                .field(std::int64_t{line.money});
            writer.end_line();
        });
    writer.commit();
}

}  // namespace kiv::web::csv_export
