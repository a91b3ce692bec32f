#pragma once
// The scrolling viewport: a window of width x height placed in its parent, through which
// a content area of scroll_width x scroll_height is seen and moved by the mouse wheel
// within the bounds the owner gives. The rest of the OS window around the viewport is
// covered in the background colour (draw layer 4), so the content, drawn in layer 1, is
// seen only through the viewport. The whole box hangs under a capture in mode OFF: its
// content is drawn live even when the box lies inside a captured area.
#include <memory>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/atoms/scroll/scroll_component.hpp"
#include "gui/components/atoms/scroll_bg_layer/scroll_bg_layer_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class ScrollBoxComponent : public Component {
  public:
    // For content that scrolls from its top-left corner, pass the maximum 0 and the minimum
    // kiv::gui::scroll::scroll_minimum(window, content) on each axis.
    ScrollBoxComponent(kiv::gui::MOD mod, unsigned int width, unsigned int height,
                       kiv::gui::box::POS pos, unsigned int scroll_width,
                       unsigned int scroll_height, bool scroll_x, bool scroll_y, int step,
                       int scroll_min_x, int scroll_max_x, int scroll_min_y, int scroll_max_y,
                       unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    ScrollBoxComponent(const ScrollBoxComponent& other);
    ScrollBoxComponent& operator=(const ScrollBoxComponent& other);
    ~ScrollBoxComponent() override;

    // node -> capture (OFF) -> box -> background layer -> scroll -> content
    void configure() override;

    // Content goes under the scroll area, in call order; call after attaching the box.
    void append(Component* child);
    void append(std::weak_ptr<kiv::gui::DOM> node);

    // Back to the home position. Takes effect when the layout below runs again: follow it
    // with recapture() on a capture inside the box.
    void reset_scroll();

    // Lays the content out again: for an owner that attached other children under the scroll
    // area than in the frame before.
    void relayout() { scroll->recapture(); }

    // For content that grew or shrank to `content_height`: it scrolls from its top down to
    // where its bottom meets the viewport's, and a position past that comes back to it. Takes
    // effect like reset_scroll.
    void set_content_height(unsigned content_height);

    // The scroll view: its content size, offsets and limits, for content that grows.
    kiv::gui::Scroll<std::nullptr_t>* get_scroll() const { return scroll->get_scroll(); }

  private:
    kiv::value_ptr<CaptureComponent> capture;
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<ScrollBgLayerComponent> bg_layer;
    kiv::value_ptr<ScrollComponent> scroll;
};
