#pragma once
// The one way a request coroutine ends. Whatever happens in its body (a 200 answer, another
// status, no answer, a body that is not JSON or not an array, a record that fails its checks)
// the poster's completion runs, the busy flag is cleared and the poster's timer resumed, each
// exactly once. A status other than 200 becomes the user message "HTTP STATUS CODE: " and the
// number; an exchange that ended without a status (no answer, a dropped connection, a broken or
// oversized answer, a time-out) becomes the framework's text as a message. Every other failure
// writes its text to standard error, and for a request whose answer is read (a list) is a
// message too: a page that stays empty with no word would be a failure reported as nothing.
//
// A body captures values and shared pointers only (never a pointer into a component): the
// component tree may be rebuilt, and the program may end, while the request is in flight.
//
// Temporaries next to a co_await (g++ 12). In a statement that holds a co_await (a co_return
// of one too), g++ 12 destroys some temporaries twice, often before the coroutine resumes: a
// lambda whose captures have destructors (a captured shared_ptr is released twice and frees
// what the caller still holds), a braced aggregate whose members have destructors, and a `?:`
// whose result is a temporary with a destructor (`c ? std::string(a) : b`, `co_await (c ? a() :
// b())`); a std::initializer_list there does not even compile. The rule: build such a value in
// a statement of its own, as a named local, and co_await the local:
//
//     auto reading = off_loop<T>(std::function<T()>([response] { ... }));
//     co_return co_await reading;
//
// Everything else is handled right and stays in the operand: calls and constructor calls with
// strings, named records and shared_ptrs as arguments (`co_await send(client, request,
// drogon::Post, "/path", json_of(record).toStyledString())`), aggregates of plain values
// (`co_await Awaiter{page}`), and a co_await among a call's arguments.
#include <drogon/HttpClient.h>
#include <drogon/utils/coroutine.h>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "chrono/timer.hpp"
#include "gui/mod.hpp"

namespace kiv::web {

struct RequestOptions {
    // The request reads its answer: a failure to read it (a body that is not JSON, not an
    // array, a record that fails its checks) is a message as well.
    bool answer_is_read = false;
    // The poster's lock: when the poster has a completion, the end steps (completion, busy flag
    // cleared, timer resumed) run under it, so a poster that looks under its lock never sees the
    // flag and timer halfway.
    std::shared_ptr<std::mutex> poster_lock;
};

// The end steps, held in the coroutine's frame: finish() runs them once; the destructor runs
// them if finish() was not reached.
class RequestEnd {
  public:
    RequestEnd(kiv::gui::MOD mod, std::optional<Timer> timer, std::function<void()> completion,
               std::shared_ptr<std::mutex> poster_lock = {});
    RequestEnd(const RequestEnd&) = delete;
    RequestEnd& operator=(const RequestEnd&) = delete;
    ~RequestEnd() { finish(); }

    // In this order: the poster's completion (under the poster's lock, when it has one), the busy
    // flag cleared, the poster's timer resumed, and the frame loop woken, so that whatever the
    // request changed shows in the next frame; then the lock is released. Whoever watches the
    // flag without the poster's lock can see it cleared a moment before the timer runs again.
    void finish() noexcept;

  private:
    kiv::web::IOLoop* io_loop_;
    Store* store_;
    std::shared_ptr<std::atomic<bool>> busy_;
    std::optional<Timer> timer_;
    std::function<void()> completion_;
    std::shared_ptr<std::mutex> poster_lock_;
    bool finished_ = false;
};

// What a failed body threw, reported as above. Never throws.
void report_failure(kiv::gui::MOD mod, std::exception_ptr failure, RequestOptions options) noexcept;

namespace detail {

template <class Body>
drogon::AsyncTask run_request(kiv::gui::MOD mod, std::optional<Timer> timer,
                              std::function<void()> completion, RequestOptions options, Body body) {
    // body lives in this frame for as long as the coroutine it starts
    RequestEnd end(mod, std::move(timer), std::move(completion), options.poster_lock);
    std::exception_ptr failure;
    try {
        co_await body();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) report_failure(mod, failure, options);
    end.finish();
}

}  // namespace detail

// Wraps a request body (a copyable callable returning drogon::Task<void>) into the work that
// IOLoop::post queues. `timer` is the poster's throttle (suspended by the poster before it
// posts), `completion` the poster's own end step (for example a form's reset flag, set under the
// form's lock).
template <class Body>
std::function<void()> request_task(kiv::gui::MOD mod, std::optional<Timer> timer, Body body,
                                   std::function<void()> completion = {},
                                   RequestOptions options = {}) {
    return [mod, timer, body = std::move(body), completion = std::move(completion), options]() {
        detail::run_request(mod, timer, completion, options, body);
    };
}

}  // namespace kiv::web
