#pragma once
// A root for screen tests: like the application's root, but its main window shows
// whatever the test builds, in a size and colour the test chooses.
#include <functional>
#include <memory>

#include "gui/components/component.hpp"
#include "gui/components/root/window_layer_component.hpp"

namespace kiv::screen {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    bool operator==(const Rgba&) const = default;
};

// Builds the content of the window; called once the root's node is the index node, so
// every component it constructs links to the new tree.
using ContentBuilder = std::function<ChildGenerator(kiv::gui::MOD)>;

class ScreenRootComponent : public Component {
  public:
    ScreenRootComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, Rgba color,
                        const ContentBuilder& content);
    ScreenRootComponent(const ScreenRootComponent& other);
    ~ScreenRootComponent() override;

    void configure() override { append_child(window_layer.get()); }

    WindowLayerComponent& get_window_layer() const { return *window_layer; }

  private:
    std::unique_ptr<WindowLayerComponent> window_layer;
};

}  // namespace kiv::screen
