/*
 * Keeps one batch-log WebSocket connection alive. attempt makes a client, arms a handshake timeout
 * and connects; on_answer brings the channel up, while a close, a timeout or any throw calls
 * go_down. go_down stops the client, marks the store not connected and schedules the next attempt
 * after a doubling pause. Every callback carries its attempt's number and holds only a weak
 * pointer, so answers of an older attempt and callbacks of a destroyed channel are dropped. stop
 * ends the chain for good.
 */
#include "web/io_loop/batch_channel.hpp"

#include <algorithm>
#include <iostream>

#include "store/store.hpp"

namespace {
// The framework sends this as the ping on each open connection, every ping_interval.
constexpr const char* ping_text = "WebSocket Ping Polling Meesage.";
constexpr auto ping_interval = std::chrono::seconds(10);
// The batch status written to the store whenever the channel goes down.
constexpr std::int32_t not_connected = 1;
}  // namespace

namespace kiv::web {

// An attempt_ of zero means no attempt has run yet.
BatchChannel::BatchChannel(ClientMaker make_client, drogon::HttpRequestPtr upgrade, Store* store,
                           trantor::EventLoop* loop, Timing timing)
    : make_client_(std::move(make_client)),
      upgrade_(std::move(upgrade)),
      store_(store),
      loop_(loop),
      timing_(timing),
      pause_(timing.first_pause) {}

template <class Step>
void BatchChannel::guarded(const std::weak_ptr<BatchChannel>& weak, Step&& step) noexcept {
    const auto channel = weak.lock();
    if (!channel) return;
    std::string failure;
    try {
        step(*channel);
        return;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown failure";
    }
    // guarded is noexcept, so a throw from go_down itself would end the program; it is only logged
    // here.
    try {
        if (!channel->stopped_) channel->go_down(failure);
    } catch (...) {
        std::cerr << "[IOLoop] WebSocket failure not handled" << std::endl;
    }
}

void BatchChannel::start() {
    loop_->runInLoop([self = shared_from_this()] {
        guarded(self, [](BatchChannel& channel) {
            // Checking for attempt_ zero keeps a second start from beginning a second chain of
            // attempts.
            if (!channel.stopped_ && channel.attempt_ == 0) channel.attempt();
        });
    });
}

void BatchChannel::attempt() {
    if (stopped_) return;
    // The first attempt is number 1; go_down's own increment later makes every pending callback of
    // this attempt stale.
    const std::uint64_t id = ++attempt_;
    std::weak_ptr<BatchChannel> weak = weak_from_this();
    client_ = make_client_();
    // a close before the upgrade (a dropped handshake) and a close of the open channel both
    // put the channel down
    client_->setConnectionClosedHandler([weak, id](const drogon::WebSocketClientPtr&) {
        guarded(weak, [id](BatchChannel& channel) { channel.on_closed(id); });
    });
    // With the default timing, an attempt left unanswered for 10 s goes down with "handshake not
    // answered in 10 s".
    handshake_timer_ = loop_->runAfter(timing_.handshake, [weak, id] {
        guarded(weak, [id](BatchChannel& channel) {
            if (channel.stopped_ || channel.attempt_ != id || channel.state_ == State::up) return;
            // Zeroed before go_down, so cancel_timers does not invalidate the timer that is
            // running now.
            channel.handshake_timer_ = 0;
            channel.go_down("handshake not answered in " +
                            std::to_string(static_cast<int>(channel.timing_.handshake)) + " s");
        });
    });
    client_->connectToServer(
        upgrade_, [weak, id](drogon::ReqResult result, const drogon::HttpResponsePtr& response,
                             const drogon::WebSocketClientPtr&) {
            // Taking response by reference holds because guarded runs the step before the
            // framework's callback returns.
            guarded(weak, [id, result, &response](BatchChannel& channel) {
                channel.on_answer(id, result, response);
            });
        });
}

void BatchChannel::on_answer(std::uint64_t id, drogon::ReqResult result,
                             const drogon::HttpResponsePtr& response) {
    // A late answer of an abandoned attempt, or a second answer once up, changes nothing.
    if (stopped_ || id != attempt_ || state_ == State::up) return;
    auto connection = client_->getConnection();
    if (result != drogon::ReqResult::Ok || !connection) {
        std::string reason(drogon::to_string_view(result));
        // A 101 is the expected upgrade answer; any other status is appended, for example the
        // result's text followed by " (status 403)".
        if (response && response->statusCode() != drogon::k101SwitchingProtocols)
            reason += " (status " + std::to_string(static_cast<int>(response->statusCode())) + ")";
        go_down(reason);
        return;
    }
    // The handshake succeeded, so its timeout must not fire and put the channel down.
    if (handshake_timer_) {
        loop_->invalidateTimer(handshake_timer_);
        handshake_timer_ = 0;
    }
    connection->setPingMessage(ping_text, ping_interval);
    // The state is down only after an earlier failure, so the first success logs "connected" and
    // later ones "connected again".
    const bool again = state_ == State::down;
    state_ = State::up;
    // Resets the backoff, so the next loss waits the first pause again.
    pause_ = timing_.first_pause;
    std::cerr << (again ? "[IOLoop] WebSocket connected again" : "[IOLoop] WebSocket connected")
              << std::endl;
    // last: another thread that sees the channel up finds its line written
    connected_ = true;
}

void BatchChannel::on_closed(std::uint64_t id) {
    if (stopped_ || id != attempt_) return;
    go_down(state_ == State::up ? "closed" : "closed during the handshake");
}

void BatchChannel::go_down(const std::string& reason) {
    // Kept to choose the line: a retry that fails while already down logs nothing, so only changes
    // of state are written.
    const State before = state_;
    state_ = State::down;
    // whatever this attempt's client reports later is stale
    ++attempt_;
    cancel_timers();
    // a stopped client never retries on its own
    if (client_) {
        // Replaced before stop, so the close that stop causes does not re-enter on_closed.
        client_->setConnectionClosedHandler([](const drogon::WebSocketClientPtr&) {});
        client_->stop();
    }
    // The store's batch message is kept; only the status changes.
    if (store_) store_->set_batch(not_connected, store_->get_batch_message());
    if (before == State::up) {
        std::cerr << "[IOLoop] WebSocket connection lost: " << reason << std::endl;
    } else if (before == State::connecting) {
        std::cerr << "[IOLoop] WebSocket connection failed: " << reason << std::endl;
    }
    // after the store and the line: another thread that sees the channel down finds the status
    // 'not connected' and the change logged
    connected_ = false;
    const double pause = pause_;
    // The pause now used is the old value, and the doubled one is kept for next time: with the
    // defaults the waits run 1, 2, 4, 8, 16, 30, 30 s.
    pause_ = std::min(pause_ * 2, timing_.longest_pause);
    std::weak_ptr<BatchChannel> weak = weak_from_this();
    retry_timer_ = loop_->runAfter(pause, [weak] {
        guarded(weak, [](BatchChannel& channel) {
            // The timer has fired, so its id is cleared before the next attempt arms new timers.
            channel.retry_timer_ = 0;
            channel.attempt();
        });
    });
}

void BatchChannel::cancel_timers() {
    if (handshake_timer_) loop_->invalidateTimer(handshake_timer_);
    if (retry_timer_) loop_->invalidateTimer(retry_timer_);
    handshake_timer_ = 0;
    retry_timer_ = 0;
}

void BatchChannel::stop() {
    // A second stop does nothing.
    if (stopped_) return;
    stopped_ = true;
    connected_ = false;
    // No retry or handshake timeout fires after this, and the steps already queued also check
    // stopped_.
    cancel_timers();
    if (client_) {
        // As in go_down, the close caused by stop must not reach on_closed.
        client_->setConnectionClosedHandler([](const drogon::WebSocketClientPtr&) {});
        client_->stop();
    }
}

}  // namespace kiv::web
