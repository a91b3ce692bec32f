#pragma once
// The batch-log WebSocket channel kept open for the whole run. A refused, failed or dropped
// connection, and a handshake left unanswered, put the channel down: the store's batch status
// becomes 1 (not connected) and the channel tries again after a pause that starts at one second
// and doubles up to thirty. One line goes to standard error per change of state (connected,
// failed, lost), never one per attempt.
//
// Everything but construction and `start` runs on the network thread, so the state needs no
// lock. The framework's own retries are never used: a client whose attempt failed or whose
// connection closed is stopped (which also ends the framework's retries) and every later attempt
// runs on a new client, as a client that was once upgraded cannot make a second handshake.
#include <drogon/HttpRequest.h>
#include <drogon/HttpResponse.h>
#include <drogon/WebSocketClient.h>
#include <trantor/net/EventLoop.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct Store;

namespace kiv::web {

class BatchChannel : public std::enable_shared_from_this<BatchChannel> {
  public:
    struct Timing {
        double first_pause = 1.0;     // seconds before the first retry
        double longest_pause = 30.0;  // the pause stops doubling here
        double handshake = 10.0;      // an attempt not answered by then has failed
    };

    // Hands out the client of each attempt (the first one may be a client made earlier).
    using ClientMaker = std::function<drogon::WebSocketClientPtr()>;

    // `store` (may be null) must outlive the network thread's work.
    BatchChannel(ClientMaker make_client, drogon::HttpRequestPtr upgrade, Store* store,
                 trantor::EventLoop* loop, Timing timing);

    // Any thread: the first attempt is queued on the network thread.
    void start();
    // Network thread: no further attempt; an open connection is closed. Idempotent.
    void stop();

    // Any thread. Changes last in each change of state, after the store's batch status and the
    // line on standard error.
    bool connected() const { return connected_.load(); }

  private:
    enum class State { connecting, up, down };

    // Runs one of the loop's callbacks for the channel: whatever it throws puts the channel down
    // (it retries as after any failure) instead of ending the network loop for good.
    template <class Step>
    static void guarded(const std::weak_ptr<BatchChannel>& weak, Step&& step) noexcept;

    void attempt();
    void on_answer(std::uint64_t id, drogon::ReqResult result,
                   const drogon::HttpResponsePtr& response);
    void on_closed(std::uint64_t id);
    void go_down(const std::string& reason);
    void cancel_timers();

    ClientMaker make_client_;
    drogon::WebSocketClientPtr client_;  // of the current attempt
    drogon::HttpRequestPtr upgrade_;
    Store* store_;
    trantor::EventLoop* loop_;
    Timing timing_;
    State state_ = State::connecting;
    std::uint64_t attempt_ = 0;  // answers of older attempts are ignored
    bool stopped_ = false;
    double pause_;
    trantor::TimerId handshake_timer_ = 0;
    trantor::TimerId retry_timer_ = 0;
    std::atomic<bool> connected_{false};
};

}  // namespace kiv::web
