#pragma once
// The stand-in data service's records: kept in memory per resource, each a JSON object in the
// shape the client reads and sends, together with its compact text so that a list of a hundred
// thousand entries is joined rather than written out again on every read.
#include <json/value.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// The JSON keys and types of a resource's records.
struct Schema {
    enum class Kind { UNSIGNED, INTEGER, STRING, BOOLEAN, DATETIME };
    std::vector<std::pair<std::string, Kind>> keys;
    // what a list is selected by: the fiscal year of "date" when empty, else this unsigned key
    std::string group_key;

    // Empty when the object has every key with its type, else what is wrong.
    std::string problem(const Json::Value& record) const;
    std::optional<std::int64_t> group_of(const Json::Value& record) const;
};

struct Answer {
    int status = 200;
    Json::Value body;
};

Answer failure(int status, const std::string& text);

// One resource: its records in id order, each with its group (year or closed period).
class Resource {
  public:
    explicit Resource(Schema schema) : schema_(std::move(schema)) {}

    const Schema& schema() const { return schema_; }
    // The compact JSON array of a group's records, in id order.
    std::string list_text(std::int64_t group) const;
    std::vector<Json::Value> list(std::int64_t group) const;
    // Checked against the schema; a new id is assigned.
    Answer insert(Json::Value record);
    // Checked against the schema; 404 for an unknown id.
    Answer update(Json::Value record);
    // Needs only an unsigned "id"; 404 for an unknown id.
    Answer remove(const Json::Value& record);
    const Json::Value* find(std::uint32_t id) const;
    // Removes every record of the group that the predicate picks; returns how many.
    std::size_t remove_if(std::int64_t group, const std::function<bool(const Json::Value&)>& pick);
    void clear();

  private:
    struct Stored {
        Json::Value value;
        std::string text;
        std::int64_t group;
    };
    Stored store(Json::Value record) const;

    Schema schema_;
    std::map<std::uint32_t, Stored> records_;
    std::uint32_t next_id_ = 1;
};

// Every resource of the data service.
class Records {
  public:
    Records();
    // Back to the demo data of every start.
    void reset();

    Resource account_items;
    Resource journal_descriptions;
    Resource journals;
    Resource journal_closed;
    Resource general_ledgers;
    Resource financial_statements;
};

// The demo data set: the same every start, relative to the current fiscal year.
void fill_demo(Records& records, int current_year);

// Compact JSON text (UTF-8 kept as it is).
std::string compact(const Json::Value& value);

}  // namespace standin
