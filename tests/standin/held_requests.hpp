#pragma once
// Requests the service takes and holds before it handles them: a service that answers a write
// late or never. Each held request keeps its connection, so that a test can ask whether the
// client has closed it since.
#include <drogon/HttpRequest.h>
#include <json/value.h>

#include <functional>

namespace standin {

// Runs `handle` `seconds` from now; an infinite time holds the request for good.
void hold_request(const drogon::HttpRequestPtr& request, double seconds,
                  std::function<void()> handle);

// {"held": requests held so far, "open": those still unanswered on an open connection}
Json::Value held_requests();

}  // namespace standin
