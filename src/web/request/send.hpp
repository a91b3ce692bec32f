#pragma once
// The steps every request to a service shares: send it with the headers and cookies of the
// service's request object, accept only status 200 and keep the answer's cookies.
#include <drogon/HttpClient.h>
#include <drogon/HttpRequest.h>
#include <drogon/HttpResponse.h>
#include <drogon/utils/coroutine.h>

#include <memory>
#include <string>

#include "web/request/answer_reader.hpp"

namespace kiv::web::request {

// Sends `method` `path` (which carries its query) with the headers and cookies of the service's
// request object, and for POST, PUT and DELETE `body`; a GET goes out without a body (`body` is
// not sent). Sends it to the client's address, as an exchange of its own (exchange.hpp), with the
// request time-out (kiv::config::request::timeout_seconds) and kiv::config::request's limits. A
// 200 answer is returned after its cookies were added to the request object; any other status
// is thrown as drogon::HttpStatusCode; a failed exchange (refused or broken connection, a broken
// or too long head) reaches the caller as drogon::HttpException. A write's answer (POST, PUT,
// DELETE) is read for its status line and headers alone and returned without a body: whatever
// follows its head never fails it.
drogon::Task<drogon::HttpResponsePtr> send(std::shared_ptr<drogon::HttpClient> client,
                                           std::shared_ptr<drogon::HttpRequest> request,
                                           drogon::HttpMethod method, std::string path,
                                           std::string body = "");

// A GET of the data service on the network loop (the framework's loop), read whole and bounded
// like every answer: what a list's fetch and a CSV export ask for. The body is held once, in a
// buffer of its announced length. `limits` are the web layer's (IOLoop::answer_limits).
drogon::Task<drogon::HttpResponsePtr> get_from_data_service(
    std::shared_ptr<drogon::HttpRequest> request, std::string path, AnswerReader::Limits limits);

}  // namespace kiv::web::request
