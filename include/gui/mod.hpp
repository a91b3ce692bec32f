#pragma once
// The service bundle handed by value to every component, functor and request callback.
// It owns nothing: the program body keeps the five services alive for the whole run.

struct Store;

namespace kiv::web {
class IOLoop;
}

namespace kiv::gui {

class EventHandler;
class Drawer;
class Capturer;

struct MOD {
    MOD() = default;
    MOD(EventHandler* handler, Drawer* drawer, Capturer* capturer, Store* store,
        kiv::web::IOLoop* io_loop)
        : handler(handler), drawer(drawer), capturer(capturer), store(store), io_loop(io_loop) {}

    EventHandler* handler = nullptr;
    Drawer* drawer = nullptr;
    Capturer* capturer = nullptr;
    Store* store = nullptr;
    kiv::web::IOLoop* io_loop = nullptr;
};

}  // namespace kiv::gui
