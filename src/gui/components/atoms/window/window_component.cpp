/*
 * Builds the window atom. The constructor fills the Window view's size, colour and clip rectangle,
 * registers its props update and drawer, and enters the window name in the store's map. configure
 * reads that entry and the store's frame rate on each render.
 */
#include "gui/components/atoms/window/window_component.hpp"

#include "assert/assert.hpp"
#include "gui/dom/node_storage.hpp"
#include "gui/drawer/drawer.hpp"
#include "store/store.hpp"

WindowComponent::WindowComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r,
                                 unsigned char g, unsigned char b, unsigned char a)
    : Component(mod, false), window(kiv::gui::makeView<kiv::gui::Window<std::nullptr_t>>()) {
    window->w = w;
    window->h = h;
    window->r = r;
    window->g = g;
    window->b = b;
    window->a = a;
    // The clip starts as the whole window: 800 by 600 gives x in 0..800 and y in 0..600.
    window->clip_x_min = 0;
    window->clip_x_max = static_cast<std::int32_t>(w);
    window->clip_y_min = 0;
    window->clip_y_max = static_cast<std::int32_t>(h);
    context->addViewProps(window.get());
    context->addDrawer(window.get(), this->mod.drawer->window());
    // insert keeps an entry that is already present for this name.
    this->mod.store->windows.insert({window->window, window->open});
}

WindowComponent::WindowComponent(const WindowComponent& other) = default;

WindowComponent& WindowComponent::operator=(const WindowComponent& other) = default;

WindowComponent::~WindowComponent() = default;

void WindowComponent::configure() {
    // Guards the at() below, which needs the entry that the constructor inserted.
    kiv::assert::check_contains(mod.store->windows, window->window, "");
    window->open = mod.store->windows.at(window->window);
    window->fps = mod.store->fps;
}

std::string WindowComponent::get_id() const {
    return window->window;
}

void WindowComponent::raise() {
    window->raise = true;
}
