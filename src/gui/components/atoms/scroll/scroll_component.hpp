#pragma once
// Makes its content scrollable with the mouse wheel. Its view has the content's full size
// and is shifted by the scroll offsets; everything attached under it follows. It draws
// nothing: the scroll background layer above it bounds what is seen and clicked.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "gui/components/component.hpp"
#include "gui/view/scroll.hpp"

class ScrollComponent : public Component {
  public:
    // w, h: the content's size; step: pixels per wheel unit. The offsets are unbounded.
    ScrollComponent(kiv::gui::MOD mod, std::uint32_t w, std::uint32_t h, bool scroll_x,
                    bool scroll_y, std::int32_t step);
    // Offsets kept within min_x..max_x and min_y..max_y (the lower limit applied first).
    ScrollComponent(kiv::gui::MOD mod, std::uint32_t w, std::uint32_t h, bool scroll_x,
                    bool scroll_y, std::int32_t step, std::int32_t min_x, std::int32_t max_x,
                    std::int32_t min_y, std::int32_t max_y);
    ScrollComponent(const ScrollComponent& other);
    ScrollComponent& operator=(const ScrollComponent& other);
    ~ScrollComponent() override;

    void configure() override {}

    // The scroll view; the owner may set the offsets (offset_x, offset_y) or the limits
    // directly. They take effect in the next frame's layout.
    kiv::gui::Scroll<std::nullptr_t>* get_scroll() const { return scroll.get(); }

  private:
    std::shared_ptr<kiv::gui::Scroll<std::nullptr_t>> scroll;
};
