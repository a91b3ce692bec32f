#include "web/request/pending_sends.hpp"

#include <iostream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>

#include "utils/never_destroyed.hpp"

namespace kiv::web::request {

struct PendingSend {
    std::coroutine_handle<> waiting;
    bool done = false;
    drogon::ReqResult result = drogon::ReqResult::Ok;
    Answered answered;
    bool ended_at_shutdown = false;
    // the exchange, until it is answered or ended at teardown
    std::shared_ptr<void> exchange;
};

namespace {
// The exchanges still waiting for an answer. The network thread of the process is the only
// one that sends, answers and ends them; the lock only makes that independent of who asks.
struct Registry {
    std::mutex mutex;
    std::set<std::shared_ptr<PendingSend>> waiting;
};
// Made at the first exchange, after the program's exit hook was registered: on exit() the
// network thread may still finish an exchange while the statics made after that hook are
// destroyed.
Registry& registry() {
    static kiv::NeverDestroyed<Registry> instance;
    return instance.get();
}

// Takes the exchange off the list, lets go of it and resumes its waiter once; false when it
// already ended.
bool finish(const std::shared_ptr<PendingSend>& state) {
    std::shared_ptr<void> exchange;
    {
        std::lock_guard lock(registry().mutex);
        if (state->done) return false;
        state->done = true;
        registry().waiting.erase(state);
        exchange = std::move(state->exchange);
    }
    // moved out of the entry above and let go here, before the waiter resumes: the other half
    // of breaking the cycle (pending_sends.hpp). An exchange ended at teardown goes here, with
    // its connection.
    exchange.reset();
    state->waiting.resume();
    return true;
}
}  // namespace

SendAwaiter::SendAwaiter(StartExchange start)
    : start_(std::move(start)), state_(std::make_shared<PendingSend>()) {}

void SendAwaiter::await_suspend(std::coroutine_handle<> waiting) {
    // An exchange that ends while it starts resumes the waiter from inside the start, and the
    // frame holding this awaiter may be gone when it returns: nothing of `this` is used after.
    const auto state = state_;
    const StartExchange start = std::move(start_);
    state->waiting = waiting;
    {
        std::lock_guard lock(registry().mutex);
        registry().waiting.insert(state);
    }
    // the answer holds the state, never the frame: an exchange ended at teardown leaves
    // nothing behind when its answer never comes
    std::shared_ptr<void> exchange;
    try {
        exchange = start([state](drogon::ReqResult result, Answered answered) {
            state->result = result;
            state->answered = std::move(answered);
            finish(state);
        });
    } catch (...) {
        bool answered = false;
        {
            std::lock_guard lock(registry().mutex);
            answered = state->done;
            // off the list before the waiter resumes with the error (the throw resumes it):
            // the teardown would resume it a second time
            state->done = true;
            registry().waiting.erase(state);
        }
        if (!answered) throw;
        // answered, and its waiter resumed, before the start failed: the waiter must not be
        // resumed again
        std::cerr << "[HTTP] exchange failed after its answer" << std::endl;
        return;
    }
    std::lock_guard lock(registry().mutex);
    // one that has already ended is let go when this returns
    if (!state->done) state->exchange = std::move(exchange);
}

Answered SendAwaiter::await_resume() {
    if (state_->ended_at_shutdown) throw std::runtime_error("[IOLoop] request ended at shutdown");
    if (state_->result != drogon::ReqResult::Ok) throw drogon::HttpException(state_->result);
    return std::move(state_->answered);
}

std::size_t end_pending_sends() {
    std::set<std::shared_ptr<PendingSend>> waiting;
    {
        std::lock_guard lock(registry().mutex);
        waiting = registry().waiting;
    }
    std::size_t ended = 0;
    for (const auto& state : waiting) {
        if (state->done) continue;
        state->ended_at_shutdown = true;
        ended += finish(state);
    }
    return ended;
}

}  // namespace kiv::web::request
