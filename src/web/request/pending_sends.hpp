#pragma once
// HTTP exchanges that the web layer's teardown can end. A coroutine waiting in the HTTP
// client's own awaiter is held only by the client's callback while the client is held by the
// coroutine's frame: if the loop ends first, that cycle is never freed. Exchanges sent through
// `send_request` are listed here, and `end_pending_sends` (on the network thread, before the
// loop quits) resumes each waiting coroutine with an error, so that its end steps run and its
// frame and the client go.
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
using Answer = std::function<void(drogon::ReqResult, const drogon::HttpResponsePtr&)>;
using Exchange = std::function<void(Answer answer)>;

class SendAwaiter {
  public:
    explicit SendAwaiter(Exchange exchange);
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    // The answer; a failed exchange throws drogon::HttpException (as the client's own
    // awaiter does), an exchange ended at teardown std::runtime_error.
    drogon::HttpResponsePtr await_resume();

  private:
    Exchange exchange_;
    std::shared_ptr<PendingSend> state_;
};

// Sends on the network thread and suspends until the answer, a failure or the teardown.
SendAwaiter send_request(std::shared_ptr<drogon::HttpClient> client,
                         std::shared_ptr<drogon::HttpRequest> request, double timeout);

// Whether an exchange on `client` timed out since the last call for it. The framework leaves a
// timed-out exchange on its connection, where it holds the client for as long as the service
// holds the request: `send_request` closes that connection at the time-out. The loop sees the
// close only later, and a request sent on the client before then would fail with it: such a
// client is to be replaced.
bool take_timed_out(const std::shared_ptr<drogon::HttpClient>& client);
// Whether any client that still exists has such an exchange.
bool any_timed_out();

// Network thread: resumes every waiting exchange with "[IOLoop] request ended at shutdown".
void end_pending_sends();

}  // namespace kiv::web::request
