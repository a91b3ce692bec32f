#pragma once
// Puts content into a window: the window atom, a background layer under it, and the
// content under that layer. The root uses it for the main window.
#include <memory>

#include "gui/components/atoms/window/window_component.hpp"
#include "gui/components/atoms/window_bg_layer/window_bg_layer_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class WindowLayerComponent : public Component {
  public:
    WindowLayerComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r,
                         unsigned char g, unsigned char b, unsigned char a, ChildGenerator content);
    WindowLayerComponent(const WindowLayerComponent& other);
    WindowLayerComponent& operator=(const WindowLayerComponent& other);
    ~WindowLayerComponent() override;

    void configure() override;

    WindowComponent& get_window() const { return *window; }

  private:
    kiv::value_ptr<WindowComponent> window;
    kiv::value_ptr<WindowBgLayerComponent> bg_layer;
    ChildGenerator content;
};
