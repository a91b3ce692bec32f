#pragma once
// The steps every request to a service shares: set up the service's request object, send it,
// accept only status 200, keep the answer's cookies, and read a JSON array of records.
#include <drogon/HttpClient.h>
#include <drogon/HttpRequest.h>
#include <drogon/HttpResponse.h>
#include <drogon/utils/coroutine.h>
#include <json/value.h>

#include <list>
#include <memory>
#include <string>

namespace kiv::web::request {

// Sends `method` `path` (which carries its query) with the headers and cookies of the service's
// request object, and for POST, PUT and DELETE `body`; a GET goes out without a body (`body` is
// not sent). Sends it to the client's address, on a connection of its own whose answer is bounded
// (sized_get.hpp), with the request time-out (kiv::config::request::timeout_seconds). A 200 answer
// is returned after its cookies were added to the request object; any other status is thrown as
// drogon::HttpStatusCode; a failed exchange (refused or broken connection, a broken head) reaches
// the caller as drogon::HttpException. A write's answer (POST, PUT, DELETE) is read for its status
// line and headers alone and returned without a body: whatever follows its head never fails it.
drogon::Task<drogon::HttpResponsePtr> send(std::shared_ptr<drogon::HttpClient> client,
                                           std::shared_ptr<drogon::HttpRequest> request,
                                           drogon::HttpMethod method, std::string path,
                                           std::string body = "");

// The same for a GET of the data service whose answer is large (an export's list): the answer's
// body is held once, in a buffer of its announced length (see sized_get.hpp).
drogon::Task<drogon::HttpResponsePtr> send_sized_get(std::shared_ptr<drogon::HttpRequest> request,
                                                     std::string path);

// The answer's body as a JSON array. A body that is not JSON fails the "[JSON] PARCE ERROR "
// assertion; a JSON value that is not an array throws std::runtime_error.
Json::Value json_array(const drogon::HttpResponsePtr& response);

// One record per element, in array order, each built by its checking constructor; the first
// element it rejects ends the read with that constructor's error, and no list is made.
template <class F>
std::list<F> read_list(const Json::Value& array) {
    std::list<F> records;
    for (Json::ArrayIndex index = 0; index < array.size(); ++index)
        records.emplace_back(Json::Value(array[index]));
    return records;
}

}  // namespace kiv::web::request
