#pragma once
// The state the stand-in's handlers share (records, forced answers, request log, open batch-log
// channels) behind one mutex, and the small HTTP helpers they all use.
#include <drogon/HttpRequest.h>
#include <drogon/HttpResponse.h>
#include <drogon/WebSocketConnection.h>
#include <json/value.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "records.hpp"

namespace standin {

constexpr std::uint16_t data_port = 5555;
constexpr std::uint16_t batch_port = 5678;

// An answer written straight to the connection: transport faults the framework never sends.
struct RawAnswer {
    // "length": a head that announces `length` (a decimal text, any size) and nothing after it;
    // "sized", "chunked", "close": a body of `bytes` bytes framed by its length, in chunks, or by
    // the close of the connection; "head": `bytes` bytes of header lines that never end;
    // "garbled": a chunked answer whose chunk size is no number; "interim": an interim
    // "103 Early Hints" with header lines of its own, then the service's own answer (a write
    // really stores its record); "cookies": the service's own answer with one set-cookie field
    // per cookie of `cookies`, in that order (the framework would write them in its map's order)
    std::string framing;
    std::string length;
    std::uint64_t bytes = 0;
    std::vector<std::pair<std::string, std::string>> cookies;
};

// How the next request to a path is answered instead of (or on top of) the normal answer.
struct Override {
    std::string path;
    std::string method;  // empty: any method
    std::optional<int> status;
    std::optional<std::string> body;  // raw body, sent as text/plain
    bool drop = false;                // close the connection without an answer
    double delay = 0;                 // seconds to the answer; infinity: until released
    bool hang = false;                // the channel's upgrade only: never answered
    std::optional<RawAnswer> raw;
    double hold = 0;  // seconds before the request is handled at all; infinity: until released
    // set on the answer: {name: value} in name order, or [[name, value], ...] as listed
    std::vector<std::pair<std::string, std::string>> cookies;
};

struct Service {
    std::mutex mutex;
    Records records;
    std::deque<Override> overrides;
    Json::Value log{Json::arrayValue};
    std::set<drogon::WebSocketConnectionPtr> channels;
    std::uint32_t next_track_id = 1;

    void record(Json::Value entry);
    std::optional<Override> take_override(const std::string& path, const std::string& method);
};

Service& service();

std::optional<Json::Value> parse(std::string_view text);
drogon::HttpResponsePtr json_response(int status, const Json::Value& body);
drogon::HttpResponsePtr answer_response(const Answer& answer);
// a short JSON error: {"error": text}
drogon::HttpResponsePtr error_response(int status, const std::string& text);
drogon::HttpResponsePtr text_response(int status, std::string body);
// an already serialised JSON text
drogon::HttpResponsePtr json_text_response(std::string body);
// What the log keeps of a request: port, method, path, query, body, headers and cookies.
Json::Value describe(const drogon::HttpRequestPtr& request);

// A service that parses request heads strictly, as a real one may: a field value or cookie with
// a control byte other than HTAB is refused with 400 (RFC 9110 §5.5), cookies of more than
// `max_cookie_header_bytes` together with 431. A client that sends back whatever cookie it was
// given is then refused on every later request.
constexpr std::size_t max_cookie_header_bytes = 8192;
std::optional<int> strict_head_refusal(const drogon::HttpRequestPtr& request);

// The answers of the two services and of the control interface.
drogon::HttpResponsePtr data_answer(const drogon::HttpRequestPtr& request);
drogon::HttpResponsePtr batch_answer(const drogon::HttpRequestPtr& request);
drogon::HttpResponsePtr control_answer(const drogon::HttpRequestPtr& request);
bool is_control(const drogon::HttpRequestPtr& request);
// Writes `raw` on the request's connection (streamed: a body of gigabytes is never held).
// `own` is the service's own answer, for the framings that end with it.
void send_raw(const drogon::HttpRequestPtr& request, const RawAnswer& raw,
              const std::function<drogon::HttpResponsePtr()>& own);

}  // namespace standin
