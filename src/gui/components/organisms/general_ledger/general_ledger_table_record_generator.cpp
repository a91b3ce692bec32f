/*
 * Turns one ledger line into six text cells in the order of the table's header. The date goes
 * through kiv::utils::to_date and both amounts through std::to_string; text_row lays the cells
 * out.
 */
#include "gui/components/organisms/general_ledger/general_ledger_table_record_generator.hpp"

#include <string>

#include "gui/components/organisms/general_ledger/text_row.hpp"
#include "utils/date_number_text.hpp"

GeneralLedgerTableRecordGenerator::GeneralLedgerTableRecordGenerator(kiv::gui::MOD mod,
                                                                     unsigned tr_height,
                                                                     std::vector<unsigned> td_width,
                                                                     unsigned text_size)
    : mod(mod), tr_height(tr_height), td_width(std::move(td_width)), text_size(text_size) {}

std::list<TdComponent> GeneralLedgerTableRecordGenerator::operator()(
    kiv::format::GeneralLedger line) const {
    // The cell count also depends on td_width, since text_row stops at the shorter of the texts
    // and the widths.
    return kiv::gui::text_row(
        mod, tr_height, td_width, text_size,
        {kiv::utils::to_date(line.date), line.account_name, line.corresponed_account_name,
         line.journal_description, std::to_string(line.debit_money),
         std::to_string(line.credit_money)});
}
