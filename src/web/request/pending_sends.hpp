#pragma once
// HTTP exchanges that the web layer's teardown can end. A coroutine waiting for an answer is
// held only by its exchange's answer callback, and the exchange by the entry listed here: if the
// loop ends first, no answer comes and the coroutine's frame would never be freed. Every exchange
// awaited through `SendAwaiter` is listed here, and `end_pending_sends` (on the network thread,
// before the loop quits) resumes each waiting coroutine with an error, so that its end steps run
// and its frame goes, and lets go of its exchange.
#include <drogon/HttpClient.h>
#include <drogon/HttpRequest.h>
#include <drogon/HttpResponse.h>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace kiv::web::request {

struct PendingSend;

// How an exchange is started: `answer` is called once, on the network thread, with the outcome.
// What the start returns (the exchange) is held until the answer comes or the teardown ends the
// wait, and let go then, before the waiting coroutine resumes: nothing else need hold it.
using Answer = std::function<void(drogon::ReqResult, const drogon::HttpResponsePtr&)>;
using StartExchange = std::function<std::shared_ptr<void>(Answer answer)>;

class SendAwaiter {
  public:
    explicit SendAwaiter(StartExchange start);
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    // The answer; a failed exchange throws drogon::HttpException (as the client's own
    // awaiter does), an exchange ended at teardown std::runtime_error.
    drogon::HttpResponsePtr await_resume();

  private:
    StartExchange start_;
    std::shared_ptr<PendingSend> state_;
};

// Network thread: resumes every waiting exchange with "[IOLoop] request ended at shutdown".
void end_pending_sends();

}  // namespace kiv::web::request
