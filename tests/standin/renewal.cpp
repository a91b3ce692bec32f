/*
 * Answers the two new-fiscal-year requests, both taking {"year": Y} with Y a nonzero unsigned.
 * reset_renewal only checks and echoes the body; renew copies Y-1's account items and journal
 * descriptions into Y where Y lacks them and answers with how many of each it created.
 */
#include "renewal.hpp"

#include <set>

namespace standin {

namespace {

std::string year_problem(const Json::Value& body) {
    if (!body.isObject()) return "the body is not an object";
    if (!body.isMember("year")) return "missing key: year";
    // Zero is refused as well, so the year - 1 used by renew cannot wrap around.
    if (!body["year"].isUInt() || body["year"].asUInt() == 0) return "wrong type of key: year";
    return "";
}

}  // namespace

Answer reset_renewal(Records&, const Json::Value& body) {
    // nothing is kept between the two calls: the renewal itself never duplicates
    if (auto problem = year_problem(body); !problem.empty()) return failure(400, problem);
    return {200, body};
}

Answer renew(Records& records, const Json::Value& body) {
    if (auto problem = year_problem(body); !problem.empty()) return failure(400, problem);
    const unsigned year = body["year"].asUInt();

    std::set<unsigned> codes;
    for (const Json::Value& item : records.account_items.list(year))
        codes.insert(item["code"].asUInt());
    unsigned items = 0;
    for (Json::Value item : records.account_items.list(year - 1)) {
        // Each copied code enters the set as well, so a code that occurs twice in Y-1 is carried
        // over once.
        if (!codes.insert(item["code"].asUInt()).second) continue;
        // Zero is only a placeholder: insert assigns the new id.
        item["id"] = 0u;
        item["year"] = year;
        records.account_items.insert(item);
        ++items;
    }

    std::set<unsigned> carried;
    std::set<std::string> names;
    for (const Json::Value& description : records.journal_descriptions.list(year)) {
        carried.insert(description["prev_id"].asUInt());
        names.insert(description["name"].asString());
    }
    unsigned descriptions = 0;
    for (Json::Value description : records.journal_descriptions.list(year - 1)) {
        const unsigned previous = description["id"].asUInt();
        // Skipped when a description of Y already points to it through prev_id or already has its
        // name; the copy keeps its Y-1 id in prev_id.
        if (carried.count(previous) || names.count(description["name"].asString())) continue;
        description["id"] = 0u;
        description["prev_id"] = previous;
        description["year"] = year;
        records.journal_descriptions.insert(description);
        ++descriptions;
    }
    Json::Value answer;
    answer["account_items"] = items;
    answer["journal_descriptions"] = descriptions;
    return {200, answer};
}

}  // namespace standin
