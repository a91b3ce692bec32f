#include "format/quorvel/general_ledger.hpp"

#include <utility>

#include "assert/assert.hpp"
#include "utils/pattern.hpp"

namespace kiv::format {

namespace {

enum class Kind { UInt, Int, String };

struct Key {
    const char* name;
    Kind kind;
};

constexpr Key keys[] = {
    {"id", Kind::UInt},
    {"journal_closed_id", Kind::UInt},
    {"date", Kind::String},
    {"account_code", Kind::UInt},
    {"account_name", Kind::String},
    {"account_category", Kind::UInt},
    {"corresponed_account_code", Kind::UInt},
    {"corresponed_account_name", Kind::String},
    {"corresponed_account_category", Kind::UInt},
    {"journal_description", Kind::String},
    {"debit_money", Kind::Int},
    {"credit_money", Kind::Int},
    {"created_at", Kind::String},
};

bool has_kind(const Json::Value& value, Kind kind) {
    switch (kind) {
        case Kind::UInt:
            return value.isUInt();
        case Kind::Int:
            return value.isInt();
        case Kind::String:
            return value.isString();
    }
    return false;
}

}  // namespace

bool GeneralLedger::is_valid(const Json::Value& value) {
    if (!value.isObject()) return false;
    for (const Key& key : keys)
        if (!value.isMember(key.name)) return false;
    for (const Key& key : keys)
        if (!has_kind(value[key.name], key.kind)) return false;
    return kiv::utils::is_datetime(value["date"].asString()) &&
           kiv::utils::is_datetime(value["created_at"].asString());
}

GeneralLedger::GeneralLedger(Json::Value value) : json(std::move(value)) {
    kiv::assert::check_boolean(is_valid(json), "include/format/quorvel/general_ledger", __LINE__);
    id = json["id"].asUInt();
    journal_closed_id = json["journal_closed_id"].asUInt();
    date = json["date"].asString();
    account_code = json["account_code"].asUInt();
    account_name = json["account_name"].asString();
    account_category = json["account_category"].asUInt();
    corresponed_account_code = json["corresponed_account_code"].asUInt();
    corresponed_account_name = json["corresponed_account_name"].asString();
    corresponed_account_category = json["corresponed_account_category"].asUInt();
    journal_description = json["journal_description"].asString();
    debit_money = json["debit_money"].asInt();
    credit_money = json["credit_money"].asInt();
    created_at = json["created_at"].asString();
}

}  // namespace kiv::format
