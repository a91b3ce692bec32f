#pragma once
// Bounds a scroll area: it takes its parent's rectangle (the visible part of the area),
// makes it the clip bounds of everything below it, so that nothing scrolled out of it can
// be clicked or scrolled, and paints the window outside it in its colour in draw layer 4,
// over the scrolled content of layer 1. The scroll atom goes directly under it.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "gui/components/component.hpp"
#include "gui/view/scroll.hpp"

class ScrollBgLayerComponent : public Component {
  public:
    ScrollBgLayerComponent(kiv::gui::MOD mod, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                           std::uint8_t a);
    ScrollBgLayerComponent(const ScrollBgLayerComponent& other);
    ScrollBgLayerComponent& operator=(const ScrollBgLayerComponent& other);
    ~ScrollBgLayerComponent() override;

    void configure() override {}

    kiv::gui::ScrollBgLayer<std::nullptr_t>* get_view() const { return view.get(); }

  private:
    std::shared_ptr<kiv::gui::ScrollBgLayer<std::nullptr_t>> view;
};
