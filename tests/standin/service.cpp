/*
 * Holds one Service for the whole process, reached through service() and guarded by its mutex:
 * handlers append request descriptions to its log and take one-shot overrides from its queue. The
 * rest are stateless helpers the handlers share: JSON parsing, builders for JSON, text and
 * pre-serialised JSON responses, describe, which turns a request into the entry that record
 * appends, and strict_head_refusal, which screens a request's cookies and header values before it
 * is answered.
 */
#include "service.hpp"

#include <json/reader.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace standin {

// The entry is moved into the log under the lock, so concurrent handlers each append a whole entry
// and never interleave.
void Service::record(Json::Value entry) {
    std::lock_guard lock(mutex);
    log.append(std::move(entry));
}

// The first match in queue order wins and is removed, so each override answers one request only.
// An override with an empty method matches any method on its path.
std::optional<Override> Service::take_override(const std::string& path, const std::string& method) {
    std::lock_guard lock(mutex);
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        if (it->path == path && (it->method.empty() || it->method == method)) {
            // The copy is taken before erase, because erasing from the deque invalidates `it`.
            Override found = *it;
            overrides.erase(it);
            return found;
        }
    }
    return std::nullopt;
}

// A function-local static, built on the first call; since C++11 that first construction is
// thread-safe.
Service& service() {
    static Service instance;
    return instance;
}

// Any parse failure gives nullopt; the reader's error text is dropped.
std::optional<Json::Value> parse(std::string_view text) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
        return std::nullopt;
    return value;
}

drogon::HttpResponsePtr json_response(int status, const Json::Value& body) {
    auto response = drogon::HttpResponse::newHttpJsonResponse(body);
    // Any int is cast straight to the framework's status enum, so callers choose the code
    // unchecked.
    response->setStatusCode(static_cast<drogon::HttpStatusCode>(status));
    return response;
}

drogon::HttpResponsePtr answer_response(const Answer& answer) {
    return json_response(answer.status, answer.body);
}

drogon::HttpResponsePtr error_response(int status, const std::string& text) {
    return answer_response(failure(status, text));
}

drogon::HttpResponsePtr text_response(int status, std::string body) {
    auto response = drogon::HttpResponse::newHttpResponse();
    response->setStatusCode(static_cast<drogon::HttpStatusCode>(status));
    response->setContentTypeCode(drogon::CT_TEXT_PLAIN);
    response->setBody(std::move(body));
    return response;
}

drogon::HttpResponsePtr json_text_response(std::string body) {
    auto response = drogon::HttpResponse::newHttpResponse();
    response->setStatusCode(drogon::k200OK);
    response->setContentTypeCode(drogon::CT_APPLICATION_JSON);
    response->setBody(std::move(body));
    return response;
}

Json::Value describe(const drogon::HttpRequestPtr& request) {
    Json::Value entry;
    entry["kind"] = "http";
    entry["port"] = request->localAddr().toPort();
    entry["method"] = std::string(drogon::to_string_view(request->method()));
    entry["path"] = request->path();
    entry["query"] = request->query();
    entry["body"] = std::string(request->body());
    Json::Value headers(Json::objectValue);
    for (const auto& [name, value] : request->headers()) headers[name] = value;
    entry["headers"] = headers;
    // the framework reads the "cookie" header into the request's cookies
    Json::Value cookies(Json::objectValue);
    for (const auto& [name, value] : request->getCookies()) cookies[name] = value;
    entry["cookies"] = cookies;
    return entry;
}

// Cookies are checked before headers, and each 400 returns from inside its loop. A request with a
// control byte and too many cookie bytes therefore gets 400, not 431.
std::optional<int> strict_head_refusal(const drogon::HttpRequestPtr& request) {
    const auto holds_control = [](std::string_view text) {
        return std::any_of(text.begin(), text.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return (byte < 0x20 && byte != '\t') || byte == 0x7f;
        });
    };
    std::size_t cookie_bytes = 0;
    for (const auto& [name, value] : request->getCookies()) {
        if (holds_control(name) || holds_control(value)) return 400;
        // Each cookie counts its name, its value and two bytes more: session=ab12 counts 7 + 4 + 2
        // = 13.
        cookie_bytes += name.size() + value.size() + 2;
    }
    for (const auto& [name, value] : request->headers())
        if (holds_control(value)) return 400;
    // The comparison is strict, so exactly 8192 bytes is still accepted.
    if (cookie_bytes > max_cookie_header_bytes) return 431;
    return std::nullopt;
}

}  // namespace standin
