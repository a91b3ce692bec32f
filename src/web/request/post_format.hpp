#pragma once
// The insert request of the entry forms: one record sent with POST.
#include <drogon/HttpClient.h>
#include <drogon/HttpRequest.h>
#include <drogon/utils/coroutine.h>

#include <memory>
#include <string>

#include "web/request/send.hpp"

namespace kiv::web::request {

// Sends the record's JSON mirror (`json_of`, overloaded next to each record), styled, with POST to
// `path` on the data service's request object. Completes on a 200 answer (its cookies kept); any
// other status is thrown as drogon::HttpStatusCode, a failed exchange as the client's exception.
template <class F>
drogon::Task<void> post_format(std::shared_ptr<drogon::HttpClient> client,
                               std::shared_ptr<drogon::HttpRequest> request, std::string path,
                               F record) {
    co_await send(std::move(client), std::move(request), drogon::Post, std::move(path),
                  json_of(record).toStyledString());
}

}  // namespace kiv::web::request
