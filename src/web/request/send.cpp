#include "web/request/send.hpp"

#include <drogon/HttpAppFramework.h>

#include <stdexcept>

#include "config/data_service.hpp"
#include "config/request.hpp"
#include "utils/json.hpp"
#include "web/io_loop/set_cookies.hpp"
#include "web/request/sized_get.hpp"

namespace kiv::web::request {

namespace {

// What every exchange with the data service does with its answer: anything but 200 is thrown,
// and the cookies a 200 sets go with every later request.
drogon::HttpResponsePtr accepted(const std::shared_ptr<drogon::HttpRequest>& request,
                                 drogon::HttpResponsePtr response) {
    if (response->statusCode() != drogon::k200OK) throw response->statusCode();
    set_cookies(request, response);
    return response;
}

}  // namespace

drogon::Task<drogon::HttpResponsePtr> send(std::shared_ptr<drogon::HttpClient> client,
                                           std::shared_ptr<drogon::HttpRequest> request,
                                           drogon::HttpMethod method, std::string path,
                                           std::string body) {
    request->setMethod(method);
    request->setPath(path);
    // The object is shared by every request: a GET must not carry the last write's record.
    if (method == drogon::Get) body.clear();
    request->setBody(body);
    // On a connection of its own, read by the bounded reader: the framework's client takes an
    // answer of any size, and its header lines of any length, as they come. A write is judged by
    // its status alone: the service has stored the record once it answers 200, whatever body
    // follows, and a write reported failed would keep the form's text for a second, duplicate
    // save.
    const auto reading =
        method == drogon::Get ? AnswerReader::Reading::WHOLE : AnswerReader::Reading::HEAD_ONLY;
    auto exchange = own_connection_send(client->getLoop(), client->host(), client->port(), request,
                                        method, std::move(path), std::move(body), reading,
                                        kiv::config::request::timeout_seconds);
    drogon::HttpResponsePtr response = co_await exchange;
    co_return accepted(request, std::move(response));
}

drogon::Task<drogon::HttpResponsePtr> send_sized_get(std::shared_ptr<drogon::HttpRequest> request,
                                                     std::string path) {
    // a named awaiter: g++ 12 mishandles temporaries inside a co_await operand
    auto exchange = sized_get(drogon::app().getLoop(), kiv::config::data_service::host,
                              kiv::config::data_service::port, request, std::move(path),
                              kiv::config::request::timeout_seconds);
    drogon::HttpResponsePtr response = co_await exchange;
    co_return accepted(request, std::move(response));
}

Json::Value json_array(const drogon::HttpResponsePtr& response) {
    Json::Value value = kiv::utils::parse_json(std::string(response->body()));
    if (!value.isArray()) throw std::runtime_error("[JSON] BODY IS NOT AN ARRAY");
    return value;
}

}  // namespace kiv::web::request
