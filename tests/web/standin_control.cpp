#include "standin_control.hpp"

#include <drogon/HttpAppFramework.h>

#include <stdexcept>

#include "utils/json.hpp"

namespace kiv::test {

StandinControl::StandinControl()
    : client_(drogon::HttpClient::newHttpClient("http://127.0.0.1:5555", drogon::app().getLoop())) {
}

Json::Value StandinControl::call(drogon::HttpMethod method, const std::string& what,
                                 std::string body) {
    auto request = drogon::HttpRequest::newHttpRequest();
    request->setMethod(method);
    request->setPath("/__control/" + what);
    request->setBody(std::move(body));
    auto [result, response] = client_->sendRequest(request, 10.0);
    if (result != drogon::ReqResult::Ok || response->statusCode() != drogon::k200OK)
        throw std::runtime_error("control call failed: " + what);
    return kiv::utils::parse_json(std::string(response->body()));
}

void StandinControl::next(const std::string& path, Json::Value next, const std::string& method) {
    next["path"] = path;
    if (!method.empty()) next["method"] = method;
    call(drogon::Post, "next", next.toStyledString());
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

void StandinControl::reset() {
    call(drogon::Post, "reset", "");
}

}  // namespace kiv::test
