/*
 * Builds the test root: the content builder runs with the root's own mod, and its result becomes
 * the child of a window layer the root owns and attaches in configure.
 */
#include "screen_root_component.hpp"

namespace kiv::screen {

ScreenRootComponent::ScreenRootComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h,
                                         Rgba color, const ContentBuilder& content)
    : Component(mod, true) {
    ChildGenerator child = content(this->mod);
    window_layer = std::make_unique<WindowLayerComponent>(this->mod, w, h, color.r, color.g,
                                                          color.b, color.a, std::move(child));
}

// Copies the window layer itself, so each root copy attaches its own layer in configure rather
// than the original's.
ScreenRootComponent::ScreenRootComponent(const ScreenRootComponent& other)
    : Component(other), window_layer(std::make_unique<WindowLayerComponent>(*other.window_layer)) {}

ScreenRootComponent::~ScreenRootComponent() = default;

}  // namespace kiv::screen
