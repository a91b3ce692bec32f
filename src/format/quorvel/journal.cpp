#include "format/quorvel/journal.hpp"

#include <array>

#include "assert/assert.hpp"
#include "utils/pattern.hpp"

namespace {

enum class Kind { UNSIGNED, INTEGER, STRING, BOOLEAN };

struct Key {
    const char* name;
    Kind kind;
};

// The JSON keys in member order, with the JSON type each must hold.
constexpr std::array<Key, 17> keys = {{
    {"id", Kind::UNSIGNED},
    {"date", Kind::STRING},
    {"debit_account_code", Kind::UNSIGNED},
    {"debit_account_name", Kind::STRING},
    {"debit_account_category", Kind::UNSIGNED},
    {"debit_money", Kind::INTEGER},
    {"credit_account_code", Kind::UNSIGNED},
    {"credit_account_name", Kind::STRING},
    {"credit_account_category", Kind::UNSIGNED},
    {"credit_money", Kind::INTEGER},
    {"journal_description_id", Kind::UNSIGNED},
    {"journal_description_name", Kind::STRING},
    {"journal_description_classify", Kind::STRING},
    {"journal_description", Kind::STRING},
    {"valid", Kind::BOOLEAN},
    {"always_on", Kind::BOOLEAN},
    {"updated_at", Kind::STRING},
}};

bool holds(const Json::Value& value, Kind kind) {
    switch (kind) {
        case Kind::UNSIGNED:
            return value.isUInt();
        case Kind::INTEGER:
            return value.isInt();
        case Kind::STRING:
            return value.isString();
        case Kind::BOOLEAN:
            return value.isBool();
    }
    return false;
}

}  // namespace

namespace kiv::format {

Journal::Journal() : Journal(Fields{}) {}

Journal::Journal(Fields fields) : Journal(std::move(fields), Json::Value(Json::objectValue)) {
    value["id"] = Json::UInt(id);
    value["date"] = date;
    value["debit_account_code"] = Json::UInt(debit_account_code);
    value["debit_account_name"] = debit_account_name;
    value["debit_account_category"] = Json::UInt(debit_account_category);
    value["debit_money"] = Json::Int(debit_money);
    value["credit_account_code"] = Json::UInt(credit_account_code);
    value["credit_account_name"] = credit_account_name;
    value["credit_account_category"] = Json::UInt(credit_account_category);
    value["credit_money"] = Json::Int(credit_money);
    value["journal_description_id"] = Json::UInt(journal_description_id);
    value["journal_description_name"] = journal_description_name;
    value["journal_description_classify"] = journal_description_classify;
    value["journal_description"] = journal_description;
    value["valid"] = valid;
    value["always_on"] = always_on;
    value["updated_at"] = updated_at;
}

Journal::Journal(Fields fields, Json::Value source)
    : id(std::get<0>(fields)),
      date(std::get<1>(fields)),
      debit_account_code(std::get<2>(fields)),
      debit_account_name(std::get<3>(fields)),
      debit_account_category(std::get<4>(fields)),
      debit_money(std::get<5>(fields)),
      credit_account_code(std::get<6>(fields)),
      credit_account_name(std::get<7>(fields)),
      credit_account_category(std::get<8>(fields)),
      credit_money(std::get<9>(fields)),
      journal_description_id(std::get<10>(fields)),
      journal_description_name(std::get<11>(fields)),
      journal_description_classify(std::get<12>(fields)),
      journal_description(std::get<13>(fields)),
      valid(std::get<14>(fields)),
      always_on(std::get<15>(fields)),
      updated_at(std::get<16>(fields)),
      value(std::move(source)) {}

Journal::Journal(Json::Value source) : value(std::move(source)) {
    kiv::assert::check_boolean(validate(value), "include/format/quorvel/journal", 84);
    id = value["id"].asUInt();
    date = value["date"].asString();
    debit_account_code = value["debit_account_code"].asUInt();
    debit_account_name = value["debit_account_name"].asString();
    debit_account_category = value["debit_account_category"].asUInt();
    debit_money = value["debit_money"].asInt();
    credit_account_code = value["credit_account_code"].asUInt();
    credit_account_name = value["credit_account_name"].asString();
    credit_account_category = value["credit_account_category"].asUInt();
    credit_money = value["credit_money"].asInt();
    journal_description_id = value["journal_description_id"].asUInt();
    journal_description_name = value["journal_description_name"].asString();
    journal_description_classify = value["journal_description_classify"].asString();
    journal_description = value["journal_description"].asString();
    valid = value["valid"].asBool();
    always_on = value["always_on"].asBool();
    updated_at = value["updated_at"].asString();
}

bool Journal::validate(Json::Value source) const {
    // an element that is not an object fails like one with missing keys, instead of raising the
    // JSON library's own error
    if (!source.isObject()) return false;
    for (const Key& key : keys)
        if (!source.isMember(key.name)) return false;
    for (const Key& key : keys)
        if (!holds(source[key.name], key.kind)) return false;
    return validate(
        source["id"].asUInt(), source["date"].asString(), source["debit_account_code"].asUInt(),
        source["debit_account_name"].asString(), source["debit_account_category"].asUInt(),
        source["debit_money"].asInt(), source["credit_account_code"].asUInt(),
        source["credit_account_name"].asString(), source["credit_account_category"].asUInt(),
        source["credit_money"].asInt(), source["journal_description_id"].asUInt(),
        source["journal_description_name"].asString(),
        source["journal_description_classify"].asString(), source["journal_description"].asString(),
        source["valid"].asBool(), source["always_on"].asBool(), source["updated_at"].asString());
}

bool Journal::validate(std::uint32_t, std::string date, std::uint32_t, std::string, std::uint32_t,
                       std::int32_t, std::uint32_t, std::string, std::uint32_t, std::int32_t,
                       std::uint32_t, std::string, std::string, std::string, bool, bool,
                       std::string) const {
    return kiv::utils::is_datetime(date);
}

}  // namespace kiv::format
