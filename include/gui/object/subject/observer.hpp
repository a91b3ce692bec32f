#pragma once
// The type-erased reaction of a node to a capture notice, found by the observed view's id.
#include <memory>
#include <string>

namespace kiv::gui {

class ObserverPrototype {
  public:
    virtual ~ObserverPrototype() = default;
    virtual void notify() = 0;
    // The observed view's own id at the moment of the call.
    virtual std::string name() const = 0;
    virtual std::unique_ptr<ObserverPrototype> clone() const = 0;
};

template <class T, class Fc>
class ObserverTypeErasure : public virtual ObserverPrototype {
  public:
    ObserverTypeErasure(T* view, Fc functor) : view_(view), functor_(std::move(functor)) {}

    void notify() override { functor_(view_); }
    std::string name() const override { return view_->id; }
    std::unique_ptr<ObserverPrototype> clone() const override {
        return std::make_unique<ObserverTypeErasure>(view_, functor_);
    }

  private:
    T* view_;  // not owned
    Fc functor_;
};

template <class T, class Fc>
std::unique_ptr<ObserverPrototype> makeObserver(T* view, Fc functor) {
    return std::make_unique<ObserverTypeErasure<T, Fc>>(view, std::move(functor));
}

}  // namespace kiv::gui
