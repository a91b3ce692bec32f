#pragma once
// An owning pointer with value semantics for a component's child components. Copying the
// owner copies the child; assigning the owner assigns INTO the existing child, so the
// child keeps its address (parents attach children by raw pointer in `configure`).
#include <memory>
#include <utility>

namespace kiv {

template <class T>
class value_ptr {
  public:
    value_ptr() noexcept = default;
    value_ptr(std::nullptr_t) noexcept {}
    value_ptr(std::unique_ptr<T> owned) noexcept : ptr_(std::move(owned)) {}

    // A copy owns its own copy of the pointee; null stays null.
    value_ptr(const value_ptr& other)
        : ptr_(other.ptr_ ? std::make_unique<T>(*other.ptr_) : nullptr) {}

    // Assigns through when both sides hold an object, so `get()` is unchanged; clones
    // when only the other side holds one; empties when the other side is null.
    value_ptr& operator=(const value_ptr& other) {
        if (!other.ptr_) {
            ptr_.reset();
        } else if (ptr_) {
            *ptr_ = *other.ptr_;
        } else {
            ptr_ = std::make_unique<T>(*other.ptr_);
        }
        return *this;
    }

    value_ptr(value_ptr&&) noexcept = default;
    value_ptr& operator=(value_ptr&&) noexcept = default;
    ~value_ptr() = default;

    T* get() const noexcept { return ptr_.get(); }
    T& operator*() const { return *ptr_; }
    T* operator->() const noexcept { return ptr_.get(); }
    explicit operator bool() const noexcept { return static_cast<bool>(ptr_); }

    void reset(std::unique_ptr<T> owned = nullptr) noexcept { ptr_ = std::move(owned); }

  private:
    std::unique_ptr<T> ptr_;
};

template <class T, class... Args>
value_ptr<T> make_value(Args&&... args) {
    return value_ptr<T>(std::make_unique<T>(std::forward<Args>(args)...));
}

}  // namespace kiv
