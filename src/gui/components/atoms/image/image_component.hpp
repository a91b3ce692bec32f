#pragma once
// Puts one picture of the engine's image cache on screen, stretched over the rectangle
// it inherits from its parent and tinted with its colour modulation.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/components/atoms/image/image_view.hpp"
#include "gui/components/component.hpp"

class ImageComponent : public Component {
  public:
    ImageComponent(kiv::gui::MOD mod, std::string file);
    ImageComponent(const ImageComponent& other);
    ImageComponent& operator=(const ImageComponent& other);
    ~ImageComponent() override;

    void configure() override {}

    // Colour modulation: each channel is multiplied by value / 255.
    void set_color(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    kiv::gui::Image<std::nullptr_t>* get_image() const { return view.get(); }
    // Position relative to the parent, before scaling.
    void set_position(std::int32_t x, std::int32_t y);
    void recapture() { Component::recapture(); }

  private:
    std::shared_ptr<kiv::gui::Image<std::nullptr_t>> view;
};
