#pragma once
// Sits directly under a window atom and above the window's content: takes everything
// from the window except the draw layer, which it sets to 9, so the content draws after
// the window's background. Draws nothing itself.
#include <cstddef>
#include <memory>

#include "gui/components/component.hpp"
#include "gui/view/view.hpp"

class WindowBgLayerComponent : public Component {
  public:
    explicit WindowBgLayerComponent(kiv::gui::MOD mod);
    WindowBgLayerComponent(const WindowBgLayerComponent& other);
    WindowBgLayerComponent& operator=(const WindowBgLayerComponent& other);
    ~WindowBgLayerComponent() override;

    // The owner attaches the content under this node.
    void configure() override {}

  private:
    std::shared_ptr<kiv::gui::View<std::nullptr_t>> view;
};
