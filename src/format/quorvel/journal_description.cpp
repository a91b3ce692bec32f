/*
 * Builds a JournalDescription from a seven-field tuple, from JSON through read_json_record, or as
 * a default with every field value-initialized. The only value rule is a color that passes
 * is_color.
 */
#include "format/quorvel/journal_description.hpp"

#include "assert/assert.hpp"
#include "utils/pattern.hpp"

namespace kiv::format {

JournalDescription::JournalDescription() : JournalDescription(Fields{}) {}

JournalDescription::JournalDescription(Fields source)
    : fields(std::move(source)),
      id(std::get<0>(fields)),
      prev_id(std::get<1>(fields)),
      year(std::get<2>(fields)),
      rank(std::get<3>(fields)),
      name(std::get<4>(fields)),
      classify(std::get<5>(fields)),
      color(std::get<6>(fields)) {}

// fields starts value-initialized; read_json_record must return true or check_boolean fails at
// RecordShape's location.
JournalDescription::JournalDescription(Json::Value value) : fields{} {
    using Shape = RecordShape<JournalDescription>;
    kiv::assert::check_boolean(read_json_record(value, *this), Shape::check_file,
                               Shape::check_line);
}

bool JournalDescription::validate(Json::Value value) const {
    return json_record_passes<JournalDescription>(value);
}

// Ignores every field but color.
bool JournalDescription::validate(unsigned, unsigned, unsigned, unsigned, std::string, std::string,
                                  std::string color) const {
    return kiv::utils::is_color(color);
}

bool RecordShape<JournalDescription>::values_pass(const JournalDescription& record) {
    return kiv::utils::is_color(record.color);
}

}  // namespace kiv::format
