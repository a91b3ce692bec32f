#pragma once
// An exchange with a service on a connection of its own (a list's GET, a write with its body) whose
// answer body is read into one buffer of the length the answer announces. The framework's client
// grows the body as the bytes come in, and each growth copies: while the last one runs it holds the
// old buffer and the new one, close to twice a body of tens of megabytes (a year's journal for an
// export). Here the body is held once.
//
// The request carries what the service's shared request object carries (its headers, the
// cookies the service set), asks the service to close the connection after the answer, and ends
// like any other exchange: a drogon response (status, body, cookies), a failed exchange as
// drogon::ReqResult (BadServerAddress, NetworkFailure, BadResponse, Timeout), the teardown through
// end_pending_sends.
//
// Every answer read here is bounded (AnswerReader): one beyond its limits, and one whose reading
// throws, ends the exchange as drogon::ReqResult::BadResponse and the network loop runs on.
#include <drogon/HttpRequest.h>
#include <trantor/net/EventLoop.h>

#include <cstdint>
#include <memory>
#include <string>

#include "web/request/answer_reader.hpp"
#include "web/request/pending_sends.hpp"

namespace kiv::web::request {

// The request's bytes: "`method` `path` HTTP/1.1", the request object's headers and cookies (as
// the framework writes them), the host when the object has none yet, a body's JSON content type
// and length, "connection: close", then the body.
std::string request_text(const drogon::HttpRequest& request, drogon::HttpMethod method,
                         const std::string& path, const std::string& host, const std::string& body);

// Network thread: sends `method` `path` with `body` to host:port on `loop`. An answer read for
// its head alone ends the exchange once its head is in, with an empty body, and its connection
// is closed rather than drained.
SendAwaiter own_connection_send(trantor::EventLoop* loop, std::string host, std::uint16_t port,
                                std::shared_ptr<drogon::HttpRequest> request,
                                drogon::HttpMethod method, std::string path, std::string body,
                                AnswerReader::Reading reading, double timeout,
                                AnswerReader::Limits limits = {});

// Network thread: sends GET `path` to host:port on `loop`.
SendAwaiter sized_get(trantor::EventLoop* loop, std::string host, std::uint16_t port,
                      std::shared_ptr<drogon::HttpRequest> request, std::string path,
                      double timeout, AnswerReader::Limits limits = {});

}  // namespace kiv::web::request
