/*
 * Makes blocking HTTP calls from the test thread to the service through two clients on the
 * framework's loop, one for port 5555 and one for port 5678. call serves the control interface: it
 * sends to /__control/<what>, throws runtime_error on a failed exchange or on any status other
 * than 200, and parses the answer as JSON. Each public control method only builds a body and picks
 * a field of that answer. send instead reaches any path, throws only when no answer came, and
 * returns the status and body as they are.
 */
#include "standin_control.hpp"

#include <drogon/HttpAppFramework.h>

#include <stdexcept>

#include "utils/json.hpp"

namespace kiv::test {

StandinControl::StandinControl()
    : client_(drogon::HttpClient::newHttpClient("http://127.0.0.1:5555", drogon::app().getLoop())),
      batch_client_(
          drogon::HttpClient::newHttpClient("http://127.0.0.1:5678", drogon::app().getLoop())) {}

Json::Value StandinControl::call(drogon::HttpMethod method, const std::string& what,
                                 std::string body, double timeout) {
    auto request = drogon::HttpRequest::newHttpRequest();
    request->setMethod(method);
    request->setPath("/__control/" + what);
    request->setBody(std::move(body));
    // The result is checked first, so the response is read only when the exchange succeeded.
    auto [result, response] = client_->sendRequest(request, timeout);
    if (result != drogon::ReqResult::Ok || response->statusCode() != drogon::k200OK)
        throw std::runtime_error("control call failed: " + what);
    return kiv::utils::parse_json(std::string(response->body()));
}

void StandinControl::next(const std::string& path, Json::Value next, const std::string& method) {
    next["path"] = path;
    // An empty method leaves the key out, so the service matches any method.
    if (!method.empty()) next["method"] = method;
    call(drogon::Post, "next", next.toStyledString());
}

StandinControl::Held StandinControl::held() {
    const Json::Value counts = call(drogon::Get, "held", "");
    return {counts["held"].asUInt(), counts["open"].asUInt()};
}

unsigned StandinControl::release() {
    return call(drogon::Post, "release", "")["released"].asUInt();
}

Json::Value StandinControl::requests() {
    return call(drogon::Get, "requests", "");
}

void StandinControl::clear_requests() {
    call(drogon::Delete, "requests", "");
}

unsigned StandinControl::push(const std::string& text) {
    return call(drogon::Post, "push", text)["sent"].asUInt();
}

unsigned StandinControl::close_channels() {
    return call(drogon::Post, "close_channels", "")["closed"].asUInt();
}

void StandinControl::reset() {
    call(drogon::Post, "reset", "");
}

void StandinControl::seed(unsigned year, unsigned count) {
    Json::Value body;
    body["year"] = year;
    body["count"] = count;
    // A large year takes the service a while on a busy machine.
    call(drogon::Post, "seed", body.toStyledString(), 120.0);
}

unsigned StandinControl::seed_masters(unsigned year, unsigned account_items,
                                      unsigned journal_descriptions, unsigned name_length) {
    Json::Value body;
    body["year"] = year;
    body["account_items"] = account_items;
    body["journal_descriptions"] = journal_descriptions;
    body["name_length"] = name_length;
    // first_code is taken from the answer, with the same 120 s limit as seed.
    return call(drogon::Post, "seed_masters", body.toStyledString(), 120.0)["first_code"].asUInt();
}

unsigned StandinControl::compile(unsigned year, bool closed_off) {
    Json::Value body;
    body["year"] = year;
    body["closed_off"] = closed_off;
    return call(drogon::Post, "compile", body.toStyledString())["journal_closed_id"].asUInt();
}

void StandinControl::batch_log(unsigned status, const std::string& message, double delay) {
    Json::Value body;
    body["status"] = status;
    body["message"] = message;
    body["delay"] = delay;
    call(drogon::Post, "batch_log", body.toStyledString());
}

Reply StandinControl::send(drogon::HttpMethod method, const std::string& path_and_query,
                           const std::string& body, std::uint16_t port) {
    auto request = drogon::HttpRequest::newHttpRequest();
    request->setMethod(method);
    request->setPath(path_and_query);
    // An empty body sends neither a body nor a content type. Any other body goes out marked as
    // JSON, even with a GET.
    if (!body.empty()) {
        request->setContentTypeCode(drogon::CT_APPLICATION_JSON);
        request->setBody(body);
    }
    // Only 5678 picks the batch client. Every other port, not just 5555, goes to the data
    // service's client.
    auto client = port == 5678 ? batch_client_ : client_;
    auto [result, response] = client->sendRequest(request, 30.0);
    if (result != drogon::ReqResult::Ok) throw std::runtime_error("no answer: " + path_and_query);
    Reply reply;
    reply.status = int(response->statusCode());
    reply.body = std::string(response->body());
    // json stays null when the body is not JSON, for example when the body is empty.
    if (kiv::utils::is_json(reply.body)) reply.json = kiv::utils::parse_json(reply.body);
    return reply;
}

}  // namespace kiv::test
