#pragma once
#include <drogon/HttpRequest.h>
#include <drogon/HttpResponse.h>

#include <memory>

namespace kiv::web {

// Adds every cookie of a 200 answer to the request object it answered, name and value only;
// a cookie of the same name is replaced, none is ever removed. Each service has a request object
// of its own, so cookies never cross from one service to another. This is the one way a cookie
// reaches a request object (the batch-log channel's upgrade copies the data service's object),
// so it applies the cookie rule (web/request/cookie_rule.hpp) to whatever answer it is given,
// and keeps no new name past kiv::config::request::max_kept_cookies; each cookie it ignores is
// one line on standard error.
void set_cookies(std::shared_ptr<drogon::HttpRequest> request,
                 std::shared_ptr<drogon::HttpResponse> response);

}  // namespace kiv::web
