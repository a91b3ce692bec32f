#pragma once
// The tests' side of the stand-in service's control interface. Blocking calls: use them from
// the test thread only, never from the network thread.
#include <drogon/HttpClient.h>
#include <json/value.h>

#include <string>

namespace kiv::test {

// A plain answer of the stand-in: status, raw body and the body as JSON (null when it is not).
struct Reply {
    int status = 0;
    std::string body;
    Json::Value json;
};

class StandinControl {
  public:
    StandinControl();

    // The next request to `path` (any method unless `method` is given) is answered as `next`
    // says: "status", "body" (raw text), "drop" (no answer), "delay" (seconds before the answer
    // goes out, true for until released), "cookies", "hold" (seconds before it is handled at
    // all, true for until released); for the path "/websockets" it is the channel's upgrade:
    // "status", "drop" or "hang" (never answered).
    void next(const std::string& path, Json::Value next, const std::string& method = "");
    // How many requests were held by "hold" or a "delay" of true, and how many of them are still
    // unanswered on an open connection (a released one no longer is).
    struct Held {
        unsigned held = 0;
        unsigned open = 0;
    };
    Held held();
    // Lets go of every request held until released: the service handles it or sends its answer
    // as it would have. Returns how many; the answers go out after the call returns.
    unsigned release();
    // What the service received (HTTP requests, WebSocket connects, pings, texts), oldest first.
    Json::Value requests();
    void clear_requests();
    // Sends the text as a frame to every connected WebSocket client; returns how many.
    unsigned push(const std::string& text);
    // Closes every open batch-log channel; returns how many.
    unsigned close_channels();
    void reset();
    // {"year", "count"}: generated journal entries for a fiscal year.
    void seed(unsigned year, unsigned count);
    // Generated account items and journal descriptions appended to a fiscal year's lists, their
    // names `name_length` characters long; returns the first generated account code.
    unsigned seed_masters(unsigned year, unsigned account_items, unsigned journal_descriptions,
                          unsigned name_length);
    // Runs a compile at once (no batch-log frames); returns the closed period's id.
    unsigned compile(unsigned year, bool closed_off);
    // A batch-log frame with this status and message, `delay` seconds from now.
    void batch_log(unsigned status, const std::string& message, double delay);
    // Any request to the data service (port 5555) or the batch service (5678), without checks.
    Reply send(drogon::HttpMethod method, const std::string& path_and_query,
               const std::string& body = "", std::uint16_t port = 5555);

  private:
    Json::Value call(drogon::HttpMethod method, const std::string& what, std::string body,
                     double timeout = 10.0);
    drogon::HttpClientPtr client_;
    drogon::HttpClientPtr batch_client_;
};

}  // namespace kiv::test
