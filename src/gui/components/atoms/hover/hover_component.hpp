#pragma once
// Shows a tooltip while the mouse pointer is over the rectangle of the node it is
// attached under: a box in the atom's colour holding its text, above, below, right or
// left of that rectangle and kept inside the window. Drawn one layer above its parent,
// never captured.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/components/component.hpp"
#include "gui/view/hover.hpp"

class HoverComponent : public Component {
  public:
    // r, g, b, a: the tooltip box; text_r, text_g, text_b: its text.
    HoverComponent(kiv::gui::MOD mod, std::string text, std::uint32_t text_size, std::uint8_t r,
                   std::uint8_t g, std::uint8_t b, std::uint8_t a, std::uint8_t text_r,
                   std::uint8_t text_g, std::uint8_t text_b, kiv::gui::hover::POS pos);
    HoverComponent(const HoverComponent& other);
    HoverComponent& operator=(const HoverComponent& other);
    ~HoverComponent() override;

    void configure() override {}

    // The owner may change the text; the tooltip follows in the next frame it is shown.
    kiv::gui::Hover<std::nullptr_t>* get_view() const { return view.get(); }

  private:
    std::shared_ptr<kiv::gui::Hover<std::nullptr_t>> view;
};
