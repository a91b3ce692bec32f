#pragma once
// The root of the component tree: its node is the index node of the view tree, and under
// it the main window (1024 x 768, the theme's window colour) shows the application.
#include <memory>

#include "gui/components/component.hpp"
#include "gui/components/root/window_layer_component.hpp"
#include "utils/value_ptr.hpp"

class IndexComponent : public Component {
  public:
    explicit IndexComponent(kiv::gui::MOD mod);
    IndexComponent(const IndexComponent& other);
    ~IndexComponent() override;

    void configure() override;

    WindowLayerComponent& get_window_layer() const { return *window_layer; }

  private:
    kiv::value_ptr<WindowLayerComponent> window_layer;
};
