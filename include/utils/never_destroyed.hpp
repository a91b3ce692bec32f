#pragma once
// A static that exit never destroys. A thread still running while exit destroys the statics (one
// that ends only in an exit hook, which runs after the statics made later than its registration
// are gone) may still reach what it shares through such a static; an object that is never
// destroyed cannot be reached after its end. Its memory stays reachable through the static, so
// the leak checker does not count it.
#include <utility>

namespace kiv {

template <class T>
class NeverDestroyed {
  public:
    template <class... Args>
    explicit NeverDestroyed(Args&&... args) : value_(std::forward<Args>(args)...) {}
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;
    // The value's destructor is never run.
    ~NeverDestroyed() {}

    T& get() { return value_; }

  private:
    union {
        T value_;
    };
};

}  // namespace kiv
