#pragma once
// Wraps one item with a tooltip shown while the pointer is over the item's area. The
// item's node comes after the tooltip's.
#include <functional>
#include <memory>
#include <string>

#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class HoverItemComponent : public Component {
  public:
    // The tooltip shows `text` at `size` in (tr, tg, tb) on (r, g, b, a), at `pos` relative
    // to the hovered area.
    HoverItemComponent(kiv::gui::MOD mod, std::string text, unsigned size, unsigned char r,
                       unsigned char g, unsigned char b, unsigned char a, unsigned char tr,
                       unsigned char tg, unsigned char tb, kiv::gui::hover::POS pos,
                       std::function<std::weak_ptr<kiv::gui::DOM>()> item);
    HoverItemComponent(const HoverItemComponent& other);
    HoverItemComponent& operator=(const HoverItemComponent& other);
    ~HoverItemComponent() override;

    void configure() override;

  private:
    kiv::value_ptr<HoverComponent> hover;
    std::function<std::weak_ptr<kiv::gui::DOM>()> item;
};
