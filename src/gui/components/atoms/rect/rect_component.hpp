#pragma once
// Fills a rectangle of its own size and colour at a position relative to its parent's
// top-left corner (scaled by the inherited scale), in its parent's layer.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "gui/components/component.hpp"
#include "gui/view/view.hpp"

class RectComponent : public Component {
  public:
    RectComponent(kiv::gui::MOD mod, std::int32_t x, std::int32_t y, std::uint32_t w,
                  std::uint32_t h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    RectComponent(const RectComponent& other);
    RectComponent& operator=(const RectComponent& other);
    ~RectComponent() override;

    void configure() override {}

    // The owner may move or recolour the rect; the next frame's props pass follows.
    kiv::gui::View<std::nullptr_t>* get_view() const { return view.get(); }

  private:
    std::shared_ptr<kiv::gui::View<std::nullptr_t>> view;
};
