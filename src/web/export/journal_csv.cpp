#include "web/export/journal_csv.hpp"

#include "format/quorvel/journal.hpp"
#include "format/record_reader.hpp"
#include "utils/csv_writer.hpp"

namespace kiv::web::csv_export {

void write_journal_csv(std::string_view body, const std::filesystem::path& target,
                       std::stop_token stop) {
    kiv::csv::FileWriter writer(target, journal_header, std::move(stop));
    // one entry at a time, straight from the body to the file: no list of the year is held
    kiv::format::visit_records<kiv::format::Journal>(
        body, [&writer](const kiv::format::Journal& entry) {
            // the date part of "YYYY-MM-DD hh:mm:ss" (the reader checked that shape)
            writer.field(std::string_view(entry.date).substr(0, 10))
                .field(entry.debit_account_name)
                .field(std::int64_t{entry.debit_money})
                .field(entry.credit_account_name)
                .field(std::int64_t{entry.credit_money})
                .field(entry.journal_description_name)
                .field(entry.journal_description_classify)
                .field(entry.journal_description)
                .flag(entry.valid)
                .flag(entry.always_on);
            writer.end_line();
        });
    writer.commit();
}

}  // namespace kiv::web::csv_export
