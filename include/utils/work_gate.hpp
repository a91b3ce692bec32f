#pragma once
// Counts work running on other threads that uses an object, so that the object's owner can
// wait for that work before the object goes: a detached thread holds a pass for as long as it
// may touch the object.
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <utility>

namespace kiv {

class WorkGate {
  public:
    class Pass {
      public:
        Pass() = default;
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        Pass(Pass&& other) noexcept : gate_(std::exchange(other.gate_, nullptr)) {}
        Pass& operator=(Pass&& other) noexcept {
            if (this != &other) {
                release();
                gate_ = std::exchange(other.gate_, nullptr);
            }
            return *this;
        }
        ~Pass() { release(); }

        // Gives the pass back early; nothing may touch the object afterwards.
        void release() noexcept {
            if (gate_ != nullptr) std::exchange(gate_, nullptr)->leave();
        }

      private:
        friend class WorkGate;
        explicit Pass(WorkGate* gate) : gate_(gate) {}
        WorkGate* gate_ = nullptr;
    };

    WorkGate() = default;
    WorkGate(const WorkGate&) = delete;
    WorkGate& operator=(const WorkGate&) = delete;

    Pass enter() {
        std::lock_guard lock(mutex_);
        ++running_;
        return Pass(this);
    }

    // Blocks until every pass has been given back.
    void wait_idle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return running_ == 0; });
    }

    std::size_t running() const {
        std::lock_guard lock(mutex_);
        return running_;
    }

  private:
    void leave() noexcept {
        // notified under the lock: once the waiter sees zero, the leaving thread is done with
        // the gate
        std::lock_guard lock(mutex_);
        --running_;
        if (running_ == 0) idle_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable idle_;
    std::size_t running_ = 0;
};

}  // namespace kiv
