#include "web/request/send.hpp"

#include <drogon/HttpAppFramework.h>

#include "config/data_service.hpp"
#include "config/request.hpp"
#include "web/io_loop/set_cookies.hpp"
#include "web/request/exchange.hpp"

namespace kiv::web::request {

namespace {

// What every exchange with the data service does with its answer: anything but 200 is thrown,
// and the cookies a 200 sets go with every later request.
drogon::HttpResponsePtr accepted(drogon::HttpRequest& request, Answered answered) {
    if (answered.response->statusCode() != drogon::k200OK) throw answered.response->statusCode();
    set_cookies(request, answered.cookies);
    return std::move(answered.response);
}

// On a connection of its own, read by the bounded reader: the framework's client takes an answer
// of any size, and its header lines of any length, as they come. A write is judged by its status
// alone: the service has stored the record once it answers 200, whatever body follows, and a
// write reported failed would keep the form's text for a second, duplicate save. The shared
// request object lends its headers and cookies; the method, path and body are this exchange's
// own, so a GET never carries the last write's record.
drogon::Task<drogon::HttpResponsePtr> send_accepted(trantor::EventLoop* loop, std::string host,
                                                    std::uint16_t port,
                                                    std::shared_ptr<drogon::HttpRequest> request,
                                                    drogon::HttpMethod method, std::string path,
                                                    std::string body, AnswerReader::Limits limits) {
    if (method == drogon::Get) body.clear();
    const auto reading =
        method == drogon::Get ? AnswerReader::Reading::WHOLE : AnswerReader::Reading::WITHOUT_BODY;
    auto sent = exchange(loop, std::move(host), port, request, method, std::move(path),
                         std::move(body), reading, kiv::config::request::timeout_seconds, limits);
    Answered answered = co_await sent;
    co_return accepted(*request, std::move(answered));
}

}  // namespace

drogon::Task<drogon::HttpResponsePtr> send(std::shared_ptr<drogon::HttpClient> client,
                                           std::shared_ptr<drogon::HttpRequest> request,
                                           drogon::HttpMethod method, std::string path,
                                           std::string body) {
    return send_accepted(client->getLoop(), client->host(), client->port(), std::move(request),
                         method, std::move(path), std::move(body), {});
}

drogon::Task<drogon::HttpResponsePtr> get_from_data_service(
    std::shared_ptr<drogon::HttpRequest> request, std::string path, AnswerReader::Limits limits) {
    return send_accepted(drogon::app().getLoop(), kiv::config::data_service::host,
                         kiv::config::data_service::port, std::move(request), drogon::Get,
                         std::move(path), {}, limits);
}

}  // namespace kiv::web::request
