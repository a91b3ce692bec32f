#pragma once
// The tests' side of the stand-in service's control interface. Blocking calls: use them from
// the test thread only, never from the network thread.
#include <drogon/HttpClient.h>
#include <json/value.h>

#include <string>

namespace kiv::test {

class StandinControl {
  public:
    StandinControl();

    // The next request to `path` (any method unless `method` is given) is answered as `next`
    // says: "status", "body" (raw text), "drop" (no answer), "delay" (seconds), "cookies"; for
    // the path "/websockets" it is the channel's upgrade: "status", "drop" or "hang" (never
    // answered).
    void next(const std::string& path, Json::Value next, const std::string& method = "");
    // What the service received (HTTP requests, WebSocket connects, pings, texts), oldest first.
    Json::Value requests();
    void clear_requests();
    // Sends the text as a frame to every connected WebSocket client; returns how many.
    unsigned push(const std::string& text);
    void reset();

  private:
    Json::Value call(drogon::HttpMethod method, const std::string& what, std::string body);
    drogon::HttpClientPtr client_;
};

}  // namespace kiv::test
