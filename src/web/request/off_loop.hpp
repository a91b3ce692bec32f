#pragma once
// Runs a long piece of work (reading a large answer, writing an export) on a short-lived thread
// of its own and resumes the awaiting request coroutine on the network thread afterwards, so
// that the network thread goes on serving other requests and the batch-log channel meanwhile.
// Outside an event loop (a coroutine driven by sync_wait) the work runs in place.
//
// The thread is detached, but never unwaited: it holds a pass of `off_loop_readers` from its
// start until its hand-off to the loop has returned (the hand-off enqueues the step, then writes
// to wake the loop), and the queued step holds one of its own until it has returned on the
// network thread; the network thread does not end before every pass is given back
// (io_loop.hpp). A reader still reading at the program's end thus hands its result to a loop
// that still runs, and nothing of it outlives the loop or what the resumed step reaches (the
// store).
#include <trantor/net/EventLoop.h>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "utils/work_gate.hpp"

namespace kiv::web {

// The readers of the process that have not yet handed back what they read (any thread).
kiv::WorkGate& off_loop_readers();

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
        std::thread([this, handle, pass = off_loop_readers().enter()]() mutable {
            run();
            // taken before the hand-off, so the count never drops to none in between; shared:
            // the loop's queue copies what it holds, and a resume the loop never runs gives the
            // pass back when it is dropped
            auto resumed = std::make_shared<kiv::WorkGate::Pass>(off_loop_readers().enter());
            trantor::EventLoop* const loop = loop_;
            // the step may resume, and the awaiter go with its frame, before this returns
            loop->queueInLoop([handle, resumed] {
                handle.resume();
                resumed->release();
            });
            pass.release();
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
