#pragma once
// Runs a long piece of work (reading a large answer, writing an export) on a short-lived thread
// of its own and resumes the awaiting request coroutine on the network thread afterwards, so
// that the network thread goes on serving other requests and the batch-log channel meanwhile.
// Outside an event loop (a coroutine driven by sync_wait) the work runs in place.
#include <trantor/net/EventLoop.h>

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

namespace kiv::web {

template <class T>
class OffLoop {
  public:
    explicit OffLoop(std::function<T()> work) : work_(std::move(work)) {}

    bool await_ready() {
        loop_ = trantor::EventLoop::getEventLoopOfCurrentThread();
        if (loop_ != nullptr) return false;
        run();
        return true;
    }
    void await_suspend(std::coroutine_handle<> handle) {
        // the awaiter lives in the suspended coroutine's frame until the resume below
        std::thread([this, handle] {
            run();
            loop_->queueInLoop([handle] { handle.resume(); });
        }).detach();
    }
    T await_resume() {
        if (error_) std::rethrow_exception(error_);
        if constexpr (!std::is_void_v<T>) return std::move(*result_);
    }

  private:
    struct Empty {};
    using Stored = std::conditional_t<std::is_void_v<T>, Empty, T>;

    void run() noexcept {
        try {
            if constexpr (std::is_void_v<T>) {
                work_();
            } else {
                result_.emplace(work_());
            }
        } catch (...) {
            error_ = std::current_exception();
        }
    }

    std::function<T()> work_;
    trantor::EventLoop* loop_ = nullptr;
    std::optional<Stored> result_;
    std::exception_ptr error_;
};

// auto step = off_loop<T>(std::function<T()>([captures] { ... }));
// co_await step;  // named: see request_task.hpp on temporaries next to a co_await
template <class T>
OffLoop<T> off_loop(std::function<T()> work) {
    return OffLoop<T>(std::move(work));
}

}  // namespace kiv::web
