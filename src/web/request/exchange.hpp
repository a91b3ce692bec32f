#pragma once
// One exchange with a service, on a connection of its own: every request of the client (a list's
// GET, a write with its body) goes out this way. The framework's client takes an answer of any
// size and header lines of any length, and grows a body as it comes, each growth a copy that holds
// the old buffer and the new one; here the answer is read by AnswerReader, bounded, and a body of
// an announced length is held once, in one buffer of that length.
//
// The request carries what the service's shared request object carries (its headers, the
// cookies the service set), asks the service to close the connection after the answer, and ends
// like any other exchange: a drogon response (status, body, cookies), a failed exchange as
// drogon::ReqResult (BadServerAddress, NetworkFailure, BadResponse, Timeout), the teardown through
// end_pending_sends.
//
// An answer beyond its limits, and one whose reading throws, ends the exchange as
// drogon::ReqResult::BadResponse and the network loop runs on.
//
// An exchange that has ended holds nothing: its reader (with whatever body it had taken in), its
// request text and its connection go when it ends, not when its time-out would have come. Who
// owns it, and the cycle through its answer callback that its end must break, are told once, in
// pending_sends.hpp.
#include <drogon/HttpRequest.h>
#include <trantor/net/EventLoop.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "web/request/answer_reader.hpp"
#include "web/request/pending_sends.hpp"

namespace kiv::web::request {

// The request's bytes: "`method` `path` HTTP/1.1", the request object's headers and cookies (the
// cookies in one header, joined by "; "), the host when the object has none yet, a body's JSON
// content type and length, "connection: close", then the body.
std::string request_text(const drogon::HttpRequest& request, drogon::HttpMethod method,
                         const std::string& path, const std::string& host, const std::string& body);

// Network thread: sends `method` `path` with `body` to host:port on `loop`. An answer read for
// its head alone ends the exchange once its head is in, with an empty body, and its connection
// is closed rather than drained.
SendAwaiter exchange(trantor::EventLoop* loop, std::string host, std::uint16_t port,
                     std::shared_ptr<drogon::HttpRequest> request, drogon::HttpMethod method,
                     std::string path, std::string body, AnswerReader::Reading reading,
                     double timeout, AnswerReader::Limits limits = {});

// How many exchanges are alive, on any loop: started and not yet let go. Once an exchange has
// ended (and the callback it ended in has returned) it is no longer counted.
std::size_t live_exchanges();

}  // namespace kiv::web::request
