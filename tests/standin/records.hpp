#pragma once
// The stand-in data service's records: kept in memory per resource, each a JSON object in the
// shape the client reads and sends.
#include <json/value.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// "YYYY-MM-DD..." -> the fiscal year (April to March, named by the year it starts in)
std::optional<int> fiscal_year_of(const std::string& date);
// the current fiscal year by the UTC calendar date
int current_fiscal_year();

// The JSON keys and types of a resource's records.
struct Schema {
    enum class Kind { UNSIGNED, INTEGER, STRING, BOOLEAN };
    std::vector<std::pair<std::string, Kind>> keys;
    // where a record's fiscal year is read from: a "year" key, or a "date" text
    bool year_from_date = false;

    // Empty when the object has every key with its type, else what is wrong.
    std::string problem(const Json::Value& record) const;
    std::optional<int> year_of(const Json::Value& record) const;
};

struct Answer {
    int status = 200;
    Json::Value body;
};

// One resource ("account_items", "journal_descriptions", "journals"): its records in id order.
class Resource {
  public:
    explicit Resource(Schema schema) : schema_(std::move(schema)) {}

    Answer list(int year) const;
    Answer insert(Json::Value record, const std::string& now);
    Answer update(Json::Value record, const std::string& now);
    Answer remove(const Json::Value& record);
    void clear();

  private:
    Schema schema_;
    std::map<std::uint32_t, Json::Value> records_;
    std::uint32_t next_id_ = 1;
};

class Records {
  public:
    Records();
    // Back to the demo data of every start.
    void reset();
    // nullptr for a path that names no resource
    Resource* resource_for(const std::string& path);

    Resource account_items;
    Resource journal_descriptions;
    Resource journals;
};

// The demo data set: the same every start (relative to the current fiscal year).
void fill_demo(Records& records, int year, const std::string& now);

// "YYYY-MM-DD hh:mm:ss" of the current UTC time
std::string now_text();

}  // namespace standin
