#pragma once
// The square button at the bottom right of every filter row: the picture "filter.png" in
// a box one input line high, clickable, with the tooltip "抽出" to its left. Not a
// component of its own: the filter row attaches its parts into its frame.
#include <functional>
#include <memory>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/atoms/image/image_component.hpp"
#include "utils/value_ptr.hpp"

class FilterButton {
  public:
    FilterButton(kiv::gui::MOD mod, unsigned side, unsigned char r, unsigned char g,
                 unsigned char b, unsigned char a, std::function<void()> on_click);
    FilterButton(const FilterButton& other);
    FilterButton& operator=(const FilterButton& other);
    ~FilterButton();

    // frame -> button box -> picture -> (click area, tooltip); call after the frame was
    // attached in the frame's configure.
    void attach(Component& frame);
    // Tints the picture.
    void set_color(unsigned char r, unsigned char g, unsigned char b) { icon->set_color(r, g, b); }

  private:
    kiv::value_ptr<BoxComponent> icon_box;
    kiv::value_ptr<ImageComponent> icon;
    kiv::value_ptr<ClickComponent> icon_click;
    kiv::value_ptr<HoverComponent> icon_hover;
};
