#pragma once
// Small stand-ins for the screen tests of hovers and scroll areas: a coloured panel at an
// exact position that holds children, a way to hang content under an atom, and the pointer
// moved onto a spot.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>

#include "gui/components/component.hpp"
#include "gui/drawer/drawer.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"
#include "gui/view/view.hpp"
#include "harness.hpp"

namespace kiv::screen {

// Moves the pointer and runs frames until the engine reads it there: under a real window
// system (Xvfb) the warp comes back as an event a frame or two later.
inline void point_at(Harness& h, int x, int y) {
    // The window opens in the draw pass of the first frames of a new root.
    for (int frame = 0; frame < 5 && h.sdl_window(h.main_window()) == nullptr; ++frame) h.step();
    h.mouse_move(x, y);
    for (int frame = 0; frame < 30; ++frame) {
        h.step();
        if (static_cast<int>(h.engine().mouse_x) == x &&
            static_cast<int>(h.engine().mouse_y) == y &&
            SDL_GetMouseFocus() == h.sdl_window(h.main_window())) {
            return;
        }
    }
    ADD_FAILURE() << "the pointer never reached " << x << "," << y << ": " << h.engine().mouse_x
                  << "," << h.engine().mouse_y << " focus "
                  << (SDL_GetMouseFocus() == h.sdl_window(h.main_window()));
}

// A rectangle of its own size and colour (alpha 0: invisible) at a position relative to
// its parent, with children attached in order.
class Panel : public Component {
  public:
    Panel(kiv::gui::MOD mod, std::int32_t x, std::int32_t y, std::uint32_t w, std::uint32_t h,
          std::uint8_t r = 0, std::uint8_t g = 0, std::uint8_t b = 0, std::uint8_t a = 0)
        : Component(mod, false), view(std::make_shared<kiv::gui::View<std::nullptr_t>>()) {
        context->addViewProps(view.get());
        context->addDrawer(view.get(), this->mod.drawer->box());
        view->rel_x = x;
        view->rel_y = y;
        view->w = w;
        view->h = h;
        view->inherit_w = view->inherit_h = false;
        view->r = r;
        view->g = g;
        view->b = b;
        view->a = a;
        view->inherit_r = view->inherit_g = view->inherit_b = view->inherit_a = false;
    }

    void configure() override {
        for (auto& child : *children) append_dom(child());
    }

    // Attaches a copy of the component under this panel; returns the panel for chaining.
    template <class C>
    Panel& add(C child) {
        children->push_back([child]() mutable { return child(); });
        return *this;
    }

    std::shared_ptr<kiv::gui::View<std::nullptr_t>> view;
    std::shared_ptr<std::list<ChildGenerator>> children =
        std::make_shared<std::list<ChildGenerator>>();
};

// An atom with children under it, for atoms whose content their owner attaches (the
// scroll background layer, the scroll and scroll-disable atoms). Its own node is a
// pass-through between the parent and the atom.
class Attach : public Component {
  public:
    template <class Atom, class... Children>
    Attach(kiv::gui::MOD mod, Atom atom, Children... children)
        : Component(mod, false), atom([atom]() mutable { return atom(); }) {
        (this->children.push_back([children]() mutable { return children(); }), ...);
    }

    void configure() override {
        auto node = atom().lock();
        for (auto& child : children) node->attachNode(child());
        append_dom(node);
    }

  private:
    ChildGenerator atom;
    std::list<ChildGenerator> children;
};

// A view that no atom builds yet (a slider, a scale control), drawn by its drawer from the
// factory at a rectangle of its own.
template <class View, auto Slot>
class DrawnView : public Component {
  public:
    DrawnView(kiv::gui::MOD mod, std::int32_t x, std::int32_t y, std::uint32_t w, std::uint32_t h)
        : Component(mod, false), view(std::make_shared<View>()) {
        context->addViewProps(view.get());
        context->addDrawer(view.get(), (this->mod.drawer->*Slot)());
        view->rel_x = x;
        view->rel_y = y;
        view->w = w;
        view->h = h;
        view->inherit_w = view->inherit_h = false;
        view->inherit_r = view->inherit_g = view->inherit_b = view->inherit_a = false;
    }
    void configure() override {}

    std::shared_ptr<View> view;
};

}  // namespace kiv::screen
