#pragma once
// The gates in front of every draw function (DRAW) and capture function
// (CAPTURE): a view is drawn on screen only outside a capture, and painted into its
// capture only while its window is open and the capture does not hold it yet.
#include <functional>

#include "store/store.hpp"

namespace kiv::gui::sdl {

template <class T>
struct DrawerPreprocess {
    std::function<void(T*)> draw;
    Store* store;  // not owned

    void operator()(T* view) const {
        if (!view->capture && store->windows.contains(view->window)) draw(view);
    }
    // A view inside a capture is painted there, never drawn; `capture` is set by layout.
    bool idle(const T* view) const { return view->capture; }
};

template <class T>
struct CapturerPreprocess {
    std::function<void(T*)> capture;
    Store* store;  // not owned

    void operator()(T* view) const {
        // The view's own flags first: most views are outside a capture or held by it, and
        // the window lookup compares names.
        if (!view->capture || view->captured) return;
        auto window = store->windows.find(view->window);
        if (window != store->windows.end() && window->second) capture(view);
    }
    // Outside a capture, or held by it: layout alone changes either.
    bool idle(const T* view) const { return !view->capture || view->captured; }
};

}  // namespace kiv::gui::sdl
