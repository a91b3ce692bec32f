#pragma once
// HTTP exchanges that the web layer's teardown can end. A coroutine waiting for an answer is
// held only by its exchange's answer callback, and the exchange by the entry listed here: if the
// loop ends first, no answer comes and the coroutine's frame would never be freed. Every exchange
// awaited through `SendAwaiter` is listed here, and `end_pending_sends` (on the network thread,
// before the loop quits) resumes each waiting coroutine with an error, so that its end steps run
// and its frame goes, and lets go of its exchange.
//
// Who holds what. This is the one place that tells it; the exchange (exchange.cpp) and the
// README point here.
// - The entry (`PendingSend`) is held by the awaiter in the waiting coroutine's frame, by the
//   list below while it waits, and by the answer callback that `start` was given.
// - The entry's `exchange` is the exchange's only strong owner. The exchange's connection and
//   its time-out timer hold it weakly: the timer cannot be taken back before its time, so a
//   strong hold there would keep an ended exchange (its reader, its body) for the whole time-out.
// - That makes a cycle while the exchange runs: the exchange holds its answer callback, which
//   holds the entry, whose `exchange` holds the exchange. Two moves break it, and both must
//   stay moves (a copy, or a reset left for later, brings back an exchange that lives on after
//   its end):
//   1. the exchange's end moves the callback out of the exchange before calling it, so an
//      exchange that has answered no longer holds the entry;
//   2. the entry's end (`finish` in pending_sends.cpp, reached from the answer or from the
//      teardown) moves `exchange` out of the entry and lets go of it before the waiter resumes,
//      so the entry no longer holds the exchange.
//   An exchange ended at teardown never calls its callback: move 2 alone frees it, and its
//   callback (and that callback's hold on the entry) goes with it.
// - The waiting coroutine's frame is held by nobody but its resumption: an entry is resumed
//   exactly once (an answer, the teardown, or a start that failed), never twice.
#include <drogon/HttpClient.h>
#include <drogon/HttpRequest.h>
#include <drogon/HttpResponse.h>

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

#include "web/request/cookie_rule.hpp"

namespace kiv::web::request {

struct PendingSend;

// An answer as its exchange read it: the framework's response (status, body) and the cookies it
// set, in the order of their fields, which the response's hashed map of cookies would lose.
struct Answered {
    drogon::HttpResponsePtr response;
    AnswerCookies cookies;
};

// How an exchange is started: `answer` is called once, on the network thread, with the outcome.
// What the start returns (the exchange) is held until the answer comes or the teardown ends the
// wait, and let go then, before the waiting coroutine resumes: nothing else need hold it.
using Answer = std::function<void(drogon::ReqResult, Answered)>;
using StartExchange = std::function<std::shared_ptr<void>(Answer answer)>;

class SendAwaiter {
  public:
    explicit SendAwaiter(StartExchange start);
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    // The answer; a failed exchange throws drogon::HttpException (as the client's own
    // awaiter does), an exchange ended at teardown std::runtime_error.
    Answered await_resume();

  private:
    StartExchange start_;
    std::shared_ptr<PendingSend> state_;
};

// Network thread: resumes every waiting exchange with "[IOLoop] request ended at shutdown" and
// returns how many it ended.
std::size_t end_pending_sends();

}  // namespace kiv::web::request
