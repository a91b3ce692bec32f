#pragma once
// The type-erased handler that a view-tree node runs for one operation id: one view
// record bound to one functor. Atoms build them in their constructors; the node keeps them.
#include <concepts>
#include <cstddef>
#include <memory>

#include "gui/dom/node_storage.hpp"

namespace kiv::gui {

class DispatcherPrototype {
  public:
    // Kept with the other handlers, apart from the general heap (see node_storage.hpp).
    static void* operator new(std::size_t size) {
        return allocateNodeStorage(NodeStorageKind::handler, size);
    }
    static void operator delete(void* memory, std::size_t size) noexcept {
        deallocateNodeStorage(NodeStorageKind::handler, memory, size);
    }

    virtual ~DispatcherPrototype() = default;
    // Applies the functor to the live view record.
    virtual void dispatch() = 0;
    // A new dispatcher on the same view with a copy of the functor.
    virtual std::unique_ptr<DispatcherPrototype> clone() const = 0;
    // True when running it can do nothing until the view's layout runs again (a gate that
    // only looks at laid-out fields and is closed). Walks of a settled subtree leave such
    // dispatchers out.
    virtual bool idle() const { return false; }
    // A number for what the view shows (gui/view/view.hpp), 0 for a record that is no view:
    // a view that keeps failing is told again only when it changes.
    virtual std::size_t shows() const { return 0; }
    // The record the handler works on, read without a call so that a walk can ask for it
    // ahead of time.
    const void* subject() const { return subject_; }

  protected:
    const void* subject_ = nullptr;
};

template <class T, class Fc>
class DispatcherTypeErasure : public virtual DispatcherPrototype {
  public:
    DispatcherTypeErasure(T* view, Fc functor) : view_(view), functor_(std::move(functor)) {
        subject_ = view;
    }

    void dispatch() override { functor_(view_); }
    std::unique_ptr<DispatcherPrototype> clone() const override {
        return std::make_unique<DispatcherTypeErasure>(view_, functor_);
    }

    bool idle() const override {
        if constexpr (requires(const Fc& functor, T* view) {
                          { functor.idle(view) } -> std::convertible_to<bool>;
                      })
            return functor_.idle(view_);
        else
            return false;
    }

    // Found by argument lookup beside the view record's definition.
    std::size_t shows() const override {
        if constexpr (requires(const T& record) {
                          { view_shows(record) } -> std::convertible_to<std::size_t>;
                      })
            return view_shows(*view_);
        else
            return 0;
    }

    T* view() const { return view_; }
    const Fc& functor() const { return functor_; }

  private:
    // Not owned: the atom and every copy of it keep the record alive as long as the node.
    T* view_;
    Fc functor_;
};

template <class T, class Fc>
std::unique_ptr<DispatcherPrototype> makeDispatcher(T* view, Fc functor) {
    return std::make_unique<DispatcherTypeErasure<T, Fc>>(view, std::move(functor));
}

}  // namespace kiv::gui
