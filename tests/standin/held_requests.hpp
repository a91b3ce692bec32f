#pragma once
// Requests the service holds: before it handles them (a service that answers a write late or
// never) or, handled, before their answer goes out. Each held request keeps its connection, so
// that a test can ask whether the client has closed it since.
#include <drogon/HttpAppFramework.h>
#include <drogon/HttpRequest.h>
#include <json/value.h>

#include <functional>

namespace standin {

// Runs `handle` `seconds` from now; an infinite time holds the request for good (until
// answer_held_requests).
void hold_request(const drogon::HttpRequestPtr& request, double seconds,
                  std::function<void()> handle);

// Runs the kept handle of every request held for good so far on the service's loop, as the
// service would have; returns how many. A test holds a request this way for as long as it needs
// it in flight, then lets it go.
unsigned answer_held_requests();

// Keeps an answer that is never given: the client waits for an answer that does not come.
void keep_unanswered(drogon::AdviceCallback&& answer);

// Drops every request still held for good and every answer kept unanswered, unanswered. Their
// connections' ends need the framework's loops, so this runs before the framework quits, not at
// exit.
void release_held_requests();

// {"held": requests held so far, "open": those still unanswered on an open connection}
Json::Value held_requests();

}  // namespace standin
