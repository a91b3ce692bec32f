#include "format/quorvel/journal_description.hpp"

#include "assert/assert.hpp"
#include "utils/pattern.hpp"

namespace {

constexpr const char* unsigned_keys[] = {"id", "prev_id", "year", "rank"};
constexpr const char* string_keys[] = {"name", "classify", "color"};

}  // namespace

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
      color(std::get<6>(fields)) {
    json["id"] = Json::UInt(id);
    json["prev_id"] = Json::UInt(prev_id);
    json["year"] = Json::UInt(year);
    json["rank"] = Json::UInt(rank);
    json["name"] = name;
    json["classify"] = classify;
    json["color"] = color;
}

JournalDescription::JournalDescription(Json::Value value) : fields{}, json(std::move(value)) {
    kiv::assert::check_boolean(validate(json), "include/format/quorvel/journal_description", 53);
    id = json["id"].asUInt();
    prev_id = json["prev_id"].asUInt();
    year = json["year"].asUInt();
    rank = json["rank"].asUInt();
    name = json["name"].asString();
    classify = json["classify"].asString();
    color = json["color"].asString();
}

bool JournalDescription::validate(Json::Value value) const {
    // an element that is not an object fails like one with missing keys, instead of raising the
    // JSON library's own error
    if (!value.isObject()) return false;
    for (const char* key : unsigned_keys)
        if (!value.isMember(key)) return false;
    for (const char* key : string_keys)
        if (!value.isMember(key)) return false;
    for (const char* key : unsigned_keys)
        if (!value[key].isUInt()) return false;
    for (const char* key : string_keys)
        if (!value[key].isString()) return false;
    return validate(value["id"].asUInt(), value["prev_id"].asUInt(), value["year"].asUInt(),
                    value["rank"].asUInt(), value["name"].asString(), value["classify"].asString(),
                    value["color"].asString());
}

bool JournalDescription::validate(unsigned, unsigned, unsigned, unsigned, std::string, std::string,
                                  std::string color) const {
    return kiv::utils::is_color(color);
}

}  // namespace kiv::format
