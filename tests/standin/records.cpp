#include "records.hpp"

#include <chrono>
#include <cstdio>

namespace standin {

namespace {

using Kind = Schema::Kind;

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

Answer failure(int status, const std::string& text) {
    Json::Value body;
    body["error"] = text;
    return {status, body};
}

bool is_datetime(const std::string& text) {
    if (text.size() != 19) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 4 || i == 7) {
            if (c != '-') return false;
        } else if (i == 10) {
            if (c != ' ') return false;
        } else if (i == 13 || i == 16) {
            if (c != ':') return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<int> fiscal_year_of(const std::string& date) {
    int y = 0, m = 0;
    if (std::sscanf(date.c_str(), "%4d-%2d", &y, &m) != 2 || m < 1 || m > 12) return std::nullopt;
    return m >= 4 ? y : y - 1;
}

int current_fiscal_year() {
    using namespace std::chrono;
    const year_month_day today{floor<days>(system_clock::now())};
    const int y = int(today.year());
    return unsigned(today.month()) >= 4 ? y : y - 1;
}

std::string now_text() {
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    const year_month_day date{floor<days>(now)};
    const hh_mm_ss time{now - floor<days>(now)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), long(time.hours().count()),
                  long(time.minutes().count()), long(time.seconds().count()));
    return text;
}

std::string Schema::problem(const Json::Value& record) const {
    if (!record.isObject()) return "not an object";
    for (const auto& [key, kind] : keys) {
        if (!record.isMember(key)) return "missing " + key;
        if (!holds(record[key], kind)) return "wrong type of " + key;
    }
    if (year_from_date && !is_datetime(record["date"].asString())) return "bad date";
    return "";
}

std::optional<int> Schema::year_of(const Json::Value& record) const {
    if (year_from_date) return fiscal_year_of(record["date"].asString());
    return record["year"].asInt();
}

Answer Resource::list(int year) const {
    Json::Value array(Json::arrayValue);
    for (const auto& [id, record] : records_)
        if (schema_.year_of(record) == year) array.append(record);
    return {200, array};
}

Answer Resource::insert(Json::Value record, const std::string& now) {
    if (auto problem = schema_.problem(record); !problem.empty()) return failure(400, problem);
    record["id"] = Json::UInt(next_id_);
    if (record.isMember("updated_at")) record["updated_at"] = now;
    records_[next_id_++] = record;
    return {200, record};
}

Answer Resource::update(Json::Value record, const std::string& now) {
    if (auto problem = schema_.problem(record); !problem.empty()) return failure(400, problem);
    auto found = records_.find(record["id"].asUInt());
    if (found == records_.end()) return failure(404, "no such record");
    if (record.isMember("updated_at")) record["updated_at"] = now;
    found->second = record;
    return {200, record};
}

Answer Resource::remove(const Json::Value& record) {
    if (!record.isObject() || !record.isMember("id") || !record["id"].isUInt())
        return failure(400, "no id");
    auto found = records_.find(record["id"].asUInt());
    if (found == records_.end()) return failure(404, "no such record");
    Json::Value removed = found->second;
    records_.erase(found);
    return {200, removed};
}

void Resource::clear() {
    records_.clear();
    next_id_ = 1;
}

Records::Records()
    : account_items(Schema{{{"id", Kind::UNSIGNED},
                            {"year", Kind::UNSIGNED},
                            {"code", Kind::UNSIGNED},
                            {"name", Kind::STRING},
                            {"category", Kind::UNSIGNED},
                            {"color", Kind::STRING}}}),
      journal_descriptions(Schema{{{"id", Kind::UNSIGNED},
                                   {"prev_id", Kind::UNSIGNED},
                                   {"year", Kind::UNSIGNED},
                                   {"rank", Kind::UNSIGNED},
                                   {"name", Kind::STRING},
                                   {"classify", Kind::STRING},
                                   {"color", Kind::STRING}}}),
      journals(Schema{{{"id", Kind::UNSIGNED},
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
                       {"updated_at", Kind::STRING}},
                      true}) {
    reset();
}

void Records::reset() {
    account_items.clear();
    journal_descriptions.clear();
    journals.clear();
    fill_demo(*this, current_fiscal_year(), now_text());
}

Resource* Records::resource_for(const std::string& path) {
    if (path == "/account_items/json") return &account_items;
    if (path == "/journal_descriptions/json") return &journal_descriptions;
    if (path == "/journals/json") return &journals;
    return nullptr;
}

}  // namespace standin
