#pragma once
// Tints a rectangle while the mouse pointer is over it, one layer above its parent: over
// the whole parent rectangle, or over a rectangle of its own at a position relative to
// the parent. Never captured: inside a capture it still draws on screen.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "gui/components/component.hpp"
#include "gui/view/hover.hpp"

class HighlightComponent : public Component {
  public:
    HighlightComponent(kiv::gui::MOD mod, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                       std::uint8_t a);
    HighlightComponent(kiv::gui::MOD mod, std::int32_t x, std::int32_t y, std::uint32_t w,
                       std::uint32_t h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                       std::uint8_t a);
    HighlightComponent(const HighlightComponent& other);
    HighlightComponent& operator=(const HighlightComponent& other);
    ~HighlightComponent() override;

    void configure() override {}

    kiv::gui::Highlight<std::nullptr_t>* get_view() const { return view.get(); }

  private:
    std::shared_ptr<kiv::gui::Highlight<std::nullptr_t>> view;
};
