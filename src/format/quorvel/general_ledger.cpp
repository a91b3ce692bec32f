/*
 * Reads GeneralLedger records from JSON through read_json_record, asserting at RecordShape's
 * location on failure.
 */
#include "format/quorvel/general_ledger.hpp"

#include "assert/assert.hpp"
#include "utils/pattern.hpp"

namespace kiv::format {

bool GeneralLedger::is_valid(const Json::Value& value) {
    return json_record_passes<GeneralLedger>(value);
}

GeneralLedger::GeneralLedger(Json::Value value) {
    using Shape = RecordShape<GeneralLedger>;
    kiv::assert::check_boolean(read_json_record(value, *this), Shape::check_file,
                               Shape::check_line);
}

// Both date and created_at must pass is_datetime; other fields are not checked here.
bool RecordShape<GeneralLedger>::values_pass(const GeneralLedger& record) {
    return kiv::utils::is_datetime(record.date) && kiv::utils::is_datetime(record.created_at);
}

}  // namespace kiv::format
