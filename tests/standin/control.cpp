// The test-only control interface under /__control/: forced answers, the request log, frames on
// the batch-log channel, the demo data, years seeded with entries or with long master lists and
// direct compile runs. One route per line in `routes()`.
#include <functional>
#include <limits>
#include <vector>

#include "batch_channel.hpp"
#include "compile.hpp"
#include "dates.hpp"
#include "held_requests.hpp"
#include "seed.hpp"
#include "service.hpp"

namespace standin {

namespace {

const std::string control_prefix = "/__control/";

using Handler = std::function<drogon::HttpResponsePtr(const drogon::HttpRequestPtr&)>;

struct ControlRoute {
    drogon::HttpMethod method;
    std::string what;
    Handler answer;
};

// The body as a JSON object; a null value when it is not one.
Json::Value object_body(const drogon::HttpRequestPtr& request) {
    auto body = parse(request->body());
    return body && body->isObject() ? *body : Json::Value();
}

drogon::HttpResponsePtr health(const drogon::HttpRequestPtr&) {
    return json_response(200, Json::Value("ok"));
}

drogon::HttpResponsePtr requests(const drogon::HttpRequestPtr&) {
    std::lock_guard lock(service().mutex);
    return json_response(200, service().log);
}

drogon::HttpResponsePtr clear_requests(const drogon::HttpRequestPtr&) {
    std::lock_guard lock(service().mutex);
    service().log = Json::Value(Json::arrayValue);
    return json_response(200, Json::Value("cleared"));
}

drogon::HttpResponsePtr reset(const drogon::HttpRequestPtr&) {
    std::lock_guard lock(service().mutex);
    service().records.reset();
    service().overrides.clear();
    service().log = Json::Value(Json::arrayValue);
    return json_response(200, Json::Value("reset"));
}

// A wait in seconds; true waits for good, false or none not at all.
double seconds_or_for_good(const Json::Value& wait) {
    if (wait.isBool()) return wait.asBool() ? std::numeric_limits<double>::infinity() : 0;
    return wait.isNumeric() ? wait.asDouble() : 0;
}

// {"path", "method"?, "status"?, "body"?, "drop"?, "cookies"? ({name: value} or [[name, value]]),
//  "hang"?,
//  "raw"?: {"framing", "length"?, "bytes"?} (see RawAnswer),
//  "delay"? (seconds, or true for until released),
//  "hold"? (seconds, or true for until released)}
drogon::HttpResponsePtr next(const drogon::HttpRequestPtr& request) {
    const Json::Value body = object_body(request);
    if (!body["path"].isString()) return error_response(400, "path expected");
    Override next;
    next.path = body["path"].asString();
    next.method = body.get("method", "").asString();
    if (body.isMember("status")) next.status = body["status"].asInt();
    if (body.isMember("body")) next.body = body["body"].asString();
    next.drop = body.get("drop", false).asBool();
    next.delay = seconds_or_for_good(body["delay"]);
    next.hang = body.get("hang", false).asBool();
    const Json::Value& cookies = body["cookies"];
    if (cookies.isObject())
        for (const auto& name : cookies.getMemberNames())
            next.cookies.emplace_back(name, cookies[name].asString());
    if (cookies.isArray())
        for (const Json::Value& pair : cookies)
            next.cookies.emplace_back(pair[0].asString(), pair[1].asString());
    if (body["raw"].isObject()) {
        const Json::Value& raw = body["raw"];
        if (!raw["framing"].isString()) return error_response(400, "raw framing expected");
        next.raw = RawAnswer{raw["framing"].asString(), raw.get("length", "").asString(),
                             raw.get("bytes", 0).asUInt64(), next.cookies};
    }
    next.hold = seconds_or_for_good(body["hold"]);
    std::lock_guard lock(service().mutex);
    service().overrides.push_back(std::move(next));
    return json_response(200, Json::Value("queued"));
}

drogon::HttpResponsePtr held(const drogon::HttpRequestPtr&) {
    return json_response(200, held_requests());
}

// Answers every request held for good ("hold" or "delay" true): {"released": how many}.
drogon::HttpResponsePtr release(const drogon::HttpRequestPtr&) {
    Json::Value released;
    released["released"] = answer_held_requests();
    return json_response(200, released);
}

// The raw body as one frame.
drogon::HttpResponsePtr push(const drogon::HttpRequestPtr& request) {
    Json::Value sent;
    sent["sent"] = push_frame(std::string(request->body()));
    return json_response(200, sent);
}

// Closes every open batch-log channel, as a service that drops them.
drogon::HttpResponsePtr close_channels(const drogon::HttpRequestPtr&) {
    std::set<drogon::WebSocketConnectionPtr> channels;
    {
        std::lock_guard lock(service().mutex);
        channels = service().channels;
    }
    for (const auto& channel : channels) channel->forceClose();
    Json::Value closed;
    closed["closed"] = Json::UInt(channels.size());
    return json_response(200, closed);
}

// {"status", "message"?, "delay"? (seconds)}: a well-formed batch-log frame, later if asked.
drogon::HttpResponsePtr batch_log(const drogon::HttpRequestPtr& request) {
    const Json::Value body = object_body(request);
    if (!body["status"].isUInt()) return error_response(400, "status expected");
    push_frame_after(body.get("delay", 0).asDouble(),
                     batch_log_frame(body["status"].asUInt(), body.get("message", "").asString(),
                                     "/__control/batch_log", data_port));
    return json_response(200, Json::Value("scheduled"));
}

// {"year", "count"}: generated journal entries for a fiscal year.
drogon::HttpResponsePtr seed(const drogon::HttpRequestPtr& request) {
    const Json::Value body = object_body(request);
    if (!body["year"].isUInt() || !body["count"].isUInt())
        return error_response(400, "year and count expected");
    std::lock_guard lock(service().mutex);
    return answer_response(
        seed_journals(service().records, int(body["year"].asUInt()), body["count"].asUInt()));
}

// {"year", "account_items"?, "journal_descriptions"?, "name_length"}: generated master records
// appended to a fiscal year's lists.
drogon::HttpResponsePtr seed_master_lists(const drogon::HttpRequestPtr& request) {
    const Json::Value body = object_body(request);
    if (!body["year"].isUInt() || !body["name_length"].isUInt())
        return error_response(400, "year and name_length expected");
    const Json::Value items = body.get("account_items", 0u);
    const Json::Value descriptions = body.get("journal_descriptions", 0u);
    if (!items.isUInt() || !descriptions.isUInt()) return error_response(400, "counts expected");
    const MasterCounts counts{items.asUInt(), descriptions.asUInt(), body["name_length"].asUInt()};
    std::lock_guard lock(service().mutex);
    return answer_response(seed_masters(service().records, int(body["year"].asUInt()), counts));
}

// {"year", "closed_off"}: the compile's records at once, without batch-log frames.
drogon::HttpResponsePtr compile_now(const drogon::HttpRequestPtr& request) {
    Json::Value body = object_body(request);
    if (body.isObject()) body["user"] = "user";
    std::string problem;
    auto args = compile_args(body, problem);
    if (!args) return error_response(400, problem);
    std::lock_guard lock(service().mutex);
    Json::Value answer;
    answer["journal_closed_id"] = compile(service().records, *args, now_text());
    return json_response(200, answer);
}

const std::vector<ControlRoute>& routes() {
    static const std::vector<ControlRoute> table = {
        {drogon::Get, "health", health},
        {drogon::Get, "requests", requests},
        {drogon::Delete, "requests", clear_requests},
        {drogon::Post, "reset", reset},
        {drogon::Post, "next", next},
        {drogon::Get, "held", held},
        {drogon::Post, "release", release},
        {drogon::Post, "push", push},
        {drogon::Post, "close_channels", close_channels},
        {drogon::Post, "batch_log", batch_log},
        {drogon::Post, "seed", seed},
        {drogon::Post, "seed_masters", seed_master_lists},
        {drogon::Post, "compile", compile_now},
    };
    return table;
}

}  // namespace

bool is_control(const drogon::HttpRequestPtr& request) {
    return request->path().rfind(control_prefix, 0) == 0;
}

drogon::HttpResponsePtr control_answer(const drogon::HttpRequestPtr& request) {
    const std::string what = request->path().substr(control_prefix.size());
    for (const ControlRoute& route : routes())
        if (route.what == what && route.method == request->method()) return route.answer(request);
    return error_response(404, "no such control");
}

}  // namespace standin
