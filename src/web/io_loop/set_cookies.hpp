#pragma once
#include <drogon/HttpRequest.h>
#include <drogon/HttpResponse.h>

#include <memory>

namespace kiv::web {

// Adds every cookie of a 200 answer to the request object it answered, name and value only;
// a cookie of the same name is replaced, none is ever removed. Each service has a request object
// of its own, so cookies never cross from one service to another.
void set_cookies(std::shared_ptr<drogon::HttpRequest> request,
                 std::shared_ptr<drogon::HttpResponse> response);

}  // namespace kiv::web
