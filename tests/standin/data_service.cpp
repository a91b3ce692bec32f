// The data service's paths (port 5555). Reads select by one query key; writes take a JSON body.
#include <charconv>
#include <functional>

#include "dates.hpp"
#include "journal_rules.hpp"
#include "renewal.hpp"
#include "service.hpp"

namespace standin {

namespace {

// An unsigned 32-bit query value written in decimal digits only.
std::optional<std::uint32_t> unsigned_parameter(const drogon::HttpRequestPtr& request,
                                                const std::string& key) {
    // A missing key gives an empty text and is refused. from_chars takes no sign for an unsigned
    // type, so "-1" and "+1" fail. "2024x" fails because ptr stops before end. "4294967296" fails
    // with result_out_of_range, so only full 32-bit decimal texts pass.
    const std::string text = request->getParameter(key);
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// GET of a resource by its query key; 400 without a usable key.
drogon::HttpResponsePtr list(const Resource& resource, const drogon::HttpRequestPtr& request,
                             const std::string& key) {
    // The key is checked before the lock, so a bad request never waits on the shared mutex.
    auto value = unsigned_parameter(request, key);
    if (!value) return error_response(400, "query key " + key + " expected");
    // Records are read under the same mutex that every write holds, so a listing never sees a
    // half-applied change.
    std::lock_guard lock(service().mutex);
    return json_text_response(resource.list_text(*value));
}

using Write = std::function<Answer(Records&, Json::Value)>;

// Runs `change` on the shared records while holding the mutex, and turns its Answer into the
// response. A body that does not parse is answered 400 before the lock is taken, and the records
// are not touched.
drogon::HttpResponsePtr write(const drogon::HttpRequestPtr& request, const Write& change) {
    auto body = parse(request->body());
    if (!body) return error_response(400, "the body is not JSON");
    std::lock_guard lock(service().mutex);
    return answer_response(change(service().records, std::move(*body)));
}

// Account items and journal descriptions: stored as they come.
drogon::HttpResponsePtr plain_resource(Resource Records::*member,
                                       const drogon::HttpRequestPtr& request) {
    // `member` picks which Resource of Records the same four verbs act on. GET lists by the "year"
    // query key. POST, PUT and DELETE hand the JSON body to insert, update or remove.
    switch (request->method()) {
        case drogon::Get:
            return list(service().records.*member, request, "year");
        case drogon::Post:
            // The member pointer is captured by value. The lambda runs inside write, under the
            // lock.
            return write(request, [member](Records& r, Json::Value v) {
                return (r.*member).insert(std::move(v));
            });
        case drogon::Put:
            return write(request, [member](Records& r, Json::Value v) {
                return (r.*member).update(std::move(v));
            });
        case drogon::Delete:
            return write(request,
                         [member](Records& r, Json::Value v) { return (r.*member).remove(v); });
        default:
            return error_response(405, "method not allowed");
    }
}

// Unlike the plain resources, POST and PUT go through the journal rules. Those rules fill names
// from the masters and stamp updated_at with the current UTC time. DELETE removes as given.
drogon::HttpResponsePtr journals(const drogon::HttpRequestPtr& request) {
    switch (request->method()) {
        case drogon::Get:
            return list(service().records.journals, request, "year");
        case drogon::Post:
            return write(request, [](Records& r, Json::Value v) {
                return post_journal(r, std::move(v), now_text());
            });
        case drogon::Put:
            return write(request, [](Records& r, Json::Value v) {
                return put_journal(r, std::move(v), now_text());
            });
        case drogon::Delete:
            return write(request, [](Records& r, Json::Value v) { return r.journals.remove(v); });
        default:
            return error_response(405, "method not allowed");
    }
}

// `path` must equal the request path as a whole string, so "/journals/json/" does not match
// "/journals/json".
struct Route {
    std::string path;
    std::function<drogon::HttpResponsePtr(const drogon::HttpRequestPtr&)> answer;
};

// Answers 405 for any method other than `method`; otherwise runs `answer` at once.
drogon::HttpResponsePtr only(drogon::HttpMethod method, const drogon::HttpRequestPtr& request,
                             const std::function<drogon::HttpResponsePtr()>& answer) {
    if (request->method() != method) return error_response(405, "method not allowed");
    return answer();
}

// A function-local static, built once on first use. C++ makes that first initialisation
// thread-safe.
const std::vector<Route>& routes() {
    static const std::vector<Route> table = {
        {"/account_items/json",
         [](const auto& r) { return plain_resource(&Records::account_items, r); }},
        {"/journal_descriptions/json",
         [](const auto& r) { return plain_resource(&Records::journal_descriptions, r); }},
        {"/journals/json", journals},
        {"/journals/invalid/json",
         [](const auto& r) {
             // `[&]` captures the request by reference. That holds because `only` calls the lambda
             // before returning.
             return only(drogon::Delete, r, [&] { return write(r, delete_invalid_journals); });
         }},
        {"/journals/copy/json",
         [](const auto& r) {
             return only(drogon::Post, r, [&] {
                 return write(r, [](Records& records, Json::Value v) {
                     return copy_journals(records, v, now_text());
                 });
             });
         }},
        {"/journal_closed/json",
         [](const auto& r) {
             return only(drogon::Get, r,
                         [&] { return list(service().records.journal_closed, r, "year"); });
         }},
        {"/general_ledgers/json",
         [](const auto& r) {
             return only(drogon::Get, r, [&] {
                 // Ledgers and statements are selected by the closed period's id, not by year.
                 return list(service().records.general_ledgers, r, "journal_closed_id");
             });
         }},
        {"/financial_statements/json",
         [](const auto& r) {
             return only(drogon::Get, r, [&] {
                 return list(service().records.financial_statements, r, "journal_closed_id");
             });
         }},
        {"/renewal/reset/json",
         [](const auto& r) {
             return only(drogon::Post, r, [&] { return write(r, reset_renewal); });
         }},
        {"/renewal/json",
         [](const auto& r) { return only(drogon::Post, r, [&] { return write(r, renew); }); }},
    };
    return table;
}

}  // namespace

// Scans the table in order and takes the first exact path match. An unknown path is answered 404,
// whatever the method.
drogon::HttpResponsePtr data_answer(const drogon::HttpRequestPtr& request) {
    for (const Route& route : routes())
        if (route.path == request->path()) return route.answer(request);
    return error_response(404, "no such path");
}

}  // namespace standin
