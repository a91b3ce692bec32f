#pragma once
// The service bundle that every component, functor and callback receives by value.
// It owns nothing: the objects pointed to outlive every component.
struct Store;

namespace kiv::web {
class IOLoop;
}

namespace kiv::gui {

class EventHandler;
class Drawer;
class Capturer;

struct MOD {
    MOD(EventHandler* handler, Drawer* drawer, Capturer* capturer, Store* store,
        kiv::web::IOLoop* io_loop)
        : handler(handler), drawer(drawer), capturer(capturer), store(store), io_loop(io_loop) {}

    EventHandler* handler;
    Drawer* drawer;
    Capturer* capturer;
    Store* store;
    kiv::web::IOLoop* io_loop;
};

}  // namespace kiv::gui
