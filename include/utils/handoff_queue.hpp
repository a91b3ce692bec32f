#pragma once
// Items handed from any thread to the main thread, which takes them all at once per frame:
// the last copy of a view may be released on a page builder's thread.
#include <deque>
#include <mutex>
#include <utility>

namespace kiv {

template <class T>
class HandoffQueue {
  public:
    void push(T item) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }
    // Everything queued so far, oldest first; the queue is left empty.
    std::deque<T> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(items_, {});
    }
    bool empty() const {
        std::lock_guard lock(mutex_);
        return items_.empty();
    }

  private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
};

}  // namespace kiv
