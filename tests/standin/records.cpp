/*
 * Keeps each resource's records in memory, checked against its schema and stored with their
 * compact JSON text and their group, so that a group's list is joined from stored texts in id
 * order instead of being written out again. Ids come from a per-resource counter that only clear()
 * sets back to 1, so a removed record's id is not handed out again before a reset. Records builds
 * the six resources with their schemas, and reset() empties them all before filling in the demo
 * data for the current fiscal year.
 */
#include "records.hpp"

#include <json/writer.h>

#include <memory>
#include <sstream>

#include "dates.hpp"

namespace standin {

namespace {

using Kind = Schema::Kind;

// DATETIME is the only kind that looks at the content as well: a string that is_datetime() refuses
// fails the check.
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
        case Kind::DATETIME:
            return value.isString() && is_datetime(value.asString());
    }
    // Reached only for a value outside the enumerators.
    return false;
}

}  // namespace

// The body of every error answer is the object {"error": text}.
Answer failure(int status, const std::string& text) {
    Json::Value body;
    body["error"] = text;
    return {status, body};
}

std::string compact(const Json::Value& value) {
    thread_local const std::unique_ptr<Json::StreamWriter> writer = [] {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        builder["emitUTF8"] = true;
        return std::unique_ptr<Json::StreamWriter>(builder.newStreamWriter());
    }();
    std::ostringstream out;
    writer->write(value, &out);
    return std::move(out).str();
}

// Keys are checked in schema order and only the first problem is reported. Keys the schema does
// not name are neither checked nor removed, so they are stored and answered back. Every schema
// here lists "id", so even an insert needs one.
std::string Schema::problem(const Json::Value& record) const {
    if (!record.isObject()) return "the body is not an object";
    for (const auto& [key, kind] : keys) {
        if (!record.isMember(key)) return "missing key: " + key;
        if (!holds(record[key], kind)) return "wrong type of key: " + key;
    }
    return "";
}

// Journals have an empty group key and are grouped by the fiscal year of "date", which may give
// none; every other resource reads its group key as unsigned.
std::optional<std::int64_t> Schema::group_of(const Json::Value& record) const {
    if (group_key.empty()) return fiscal_year_of(record["date"].asString());
    return record[group_key].asUInt();
}

Resource::Stored Resource::store(Json::Value record) const {
    // A record with no group gets -1.
    const std::int64_t group = schema_.group_of(record).value_or(-1);
    std::string text = compact(record);
    return {std::move(record), std::move(text), group};
}

// The first pass reserves the exact final size or one byte more: 2 for the brackets plus each text
// and one comma slot. Two stored texts of 3 characters reserve 10 for a 9-character result.
std::string Resource::list_text(std::int64_t group) const {
    std::size_t size = 2;
    for (const auto& [id, stored] : records_)
        if (stored.group == group) size += stored.text.size() + 1;
    std::string text;
    text.reserve(size);
    text += '[';
    for (const auto& [id, stored] : records_) {
        if (stored.group != group) continue;
        // Anything after the opening bracket means a record is already written, so every record
        // but the first is preceded by a comma.
        if (text.size() > 1) text += ',';
        text += stored.text;
    }
    text += ']';
    return text;
}

// Each value is copied out, so callers may change what they get without touching the stored
// records.
std::vector<Json::Value> Resource::list(std::int64_t group) const {
    std::vector<Json::Value> found;
    for (const auto& [id, stored] : records_)
        if (stored.group == group) found.push_back(stored.value);
    return found;
}

// Whatever id the body carries is replaced by the counter's next value, and the answer is the
// record with that new id.
Answer Resource::insert(Json::Value record) {
    if (auto problem = schema_.problem(record); !problem.empty()) return failure(400, problem);
    record["id"] = Json::UInt(next_id_);
    records_[next_id_++] = store(record);
    return {200, record};
}

// The stored record is replaced whole and its group is worked out again, so a changed date or year
// moves it to another list.
Answer Resource::update(Json::Value record) {
    if (auto problem = schema_.problem(record); !problem.empty()) return failure(400, problem);
    auto found = records_.find(record["id"].asUInt());
    if (found == records_.end()) return failure(404, "no record with this id");
    found->second = store(record);
    return {200, record};
}

// Only "id" is checked, so any object with an unsigned id will do; the answer is the record as it
// was stored.
Answer Resource::remove(const Json::Value& record) {
    if (!record.isObject() || !record.isMember("id")) return failure(400, "missing key: id");
    if (!record["id"].isUInt()) return failure(400, "wrong type of key: id");
    auto found = records_.find(record["id"].asUInt());
    if (found == records_.end()) return failure(404, "no record with this id");
    // Moved out before the erase so the answer needs no copy.
    Json::Value removed = std::move(found->second.value);
    records_.erase(found);
    return {200, removed};
}

// Points into the map node: it stays valid until that record is removed or the resource cleared,
// and an update changes what it points at.
const Json::Value* Resource::find(std::uint32_t id) const {
    auto found = records_.find(id);
    return found == records_.end() ? nullptr : &found->second.value;
}

std::size_t Resource::remove_if(std::int64_t group,
                                const std::function<bool(const Json::Value&)>& pick) {
    // The group is compared first, so the predicate only ever sees records of that group;
    // std::erase_if returns the count removed.
    return std::erase_if(records_, [&](const auto& entry) {
        return entry.second.group == group && pick(entry.second.value);
    });
}

void Resource::clear() {
    records_.clear();
    // With the counter back at 1, refilled data gets the same ids every time.
    next_id_ = 1;
}

// Journals group by the fiscal year of "date" (empty group key), general ledgers and financial
// statements by journal_closed_id, the others by "year". The journals' "updated_at" is a plain
// STRING, so it is not checked as a date and time.
Records::Records()
    : account_items(Schema{{{"id", Kind::UNSIGNED},
                            {"year", Kind::UNSIGNED},
                            {"code", Kind::UNSIGNED},
                            {"name", Kind::STRING},
                            {"category", Kind::UNSIGNED},
                            {"color", Kind::STRING}},
                           "year"}),
      journal_descriptions(Schema{{{"id", Kind::UNSIGNED},
                                   {"prev_id", Kind::UNSIGNED},
                                   {"year", Kind::UNSIGNED},
                                   {"rank", Kind::UNSIGNED},
                                   {"name", Kind::STRING},
                                   {"classify", Kind::STRING},
                                   {"color", Kind::STRING}},
                                  "year"}),
      journals(Schema{{{"id", Kind::UNSIGNED},
                       {"date", Kind::DATETIME},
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
                      ""}),
      journal_closed(Schema{{{"id", Kind::UNSIGNED},
                             {"year", Kind::UNSIGNED},
                             {"closed_off", Kind::BOOLEAN},
                             {"created_at", Kind::DATETIME}},
                            "year"}),
      general_ledgers(Schema{{{"id", Kind::UNSIGNED},
                              {"journal_closed_id", Kind::UNSIGNED},
                              {"date", Kind::DATETIME},
                              {"account_code", Kind::UNSIGNED},
                              {"account_name", Kind::STRING},
                              {"account_category", Kind::UNSIGNED},
                              {"corresponed_account_code", Kind::UNSIGNED},
                              {"corresponed_account_name", Kind::STRING},
                              {"corresponed_account_category", Kind::UNSIGNED},
                              {"journal_description", Kind::STRING},
                              {"debit_money", Kind::INTEGER},
                              {"credit_money", Kind::INTEGER},
                              {"created_at", Kind::DATETIME}},
                             "journal_closed_id"}),
      financial_statements(Schema{{{"id", Kind::UNSIGNED},
                                   {"journal_closed_id", Kind::UNSIGNED},
                                   {"year", Kind::UNSIGNED},
                                   {"financial_category", Kind::UNSIGNED},
                                   {"account_code", Kind::UNSIGNED},
                                   {"account_name", Kind::STRING},
                                   {"money", Kind::INTEGER},
                                   {"created_at", Kind::DATETIME}},
                                  "journal_closed_id"}) {
    // The service starts with the demo data already in place.
    reset();
}

void Records::reset() {
    for (Resource* resource : {&account_items, &journal_descriptions, &journals, &journal_closed,
                               &general_ledgers, &financial_statements})
        resource->clear();
    // All six are emptied first so the demo records get the same ids at every reset.
    fill_demo(*this, current_fiscal_year());
}

}  // namespace standin
