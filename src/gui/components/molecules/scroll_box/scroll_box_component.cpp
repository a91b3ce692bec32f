/*
 * Assembles the scrolling viewport from four owned children and lets the owner put content into
 * the innermost one, the scroll area. configure links them each frame as capture, box, background
 * layer, then scroll, so the append calls only place content once it has run. reset_scroll and
 * set_content_height write the scroll view's offsets and limits directly, and the change shows at
 * the next layout.
 */
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"

#include <algorithm>

#include "gui/components/molecules/scroll_box/scroll_bounds.hpp"

ScrollBoxComponent::ScrollBoxComponent(kiv::gui::MOD mod, unsigned int width, unsigned int height,
                                       kiv::gui::box::POS pos, unsigned int scroll_width,
                                       unsigned int scroll_height, bool scroll_x, bool scroll_y,
                                       int step, int scroll_min_x, int scroll_max_x,
                                       int scroll_min_y, int scroll_max_y, unsigned char r,
                                       unsigned char g, unsigned char b, unsigned char a)
    : Component(mod, false) {
    // The viewport itself is transparent.
    box = std::make_unique<BoxComponent>(mod, width, height, 0, 0, 0, 0, pos);
    bg_layer = std::make_unique<ScrollBgLayerComponent>(mod, r, g, b, a);
    // The scroll area takes the caller's bounds as they are; nothing here checks that each minimum
    // is at most its maximum.
    scroll = std::make_unique<ScrollComponent>(mod, scroll_width, scroll_height, scroll_x, scroll_y,
                                               step, scroll_min_x, scroll_max_x, scroll_min_y,
                                               scroll_max_y);
    capture = std::make_unique<CaptureComponent>(mod, kiv::config::capture::OFF);
}

ScrollBoxComponent::ScrollBoxComponent(const ScrollBoxComponent& other) = default;

ScrollBoxComponent& ScrollBoxComponent::operator=(const ScrollBoxComponent& other) = default;

// Releases the children from the innermost to the outermost, the reverse of the order configure
// links them.
ScrollBoxComponent::~ScrollBoxComponent() {
    scroll.reset();
    bg_layer.reset();
    box.reset();
    capture.reset();
}

// Each link needs its parent already attached, so this order is required.
void ScrollBoxComponent::configure() {
    append_child(capture.get());
    capture->append_child(box.get());
    box->append_child(bg_layer.get());
    bg_layer->append_child(scroll.get());
}

// Children added here sit under the scroll area in call order, after the chain from configure.
void ScrollBoxComponent::append(Component* child) {
    scroll->append_child(child);
}

void ScrollBoxComponent::append(std::weak_ptr<kiv::gui::DOM> node) {
    scroll->append_dom(std::move(node));
}

// Only the offsets change, not the limits.
void ScrollBoxComponent::reset_scroll() {
    auto* view = scroll->get_scroll();
    view->offset_x = 0;
    view->offset_y = 0;
}

void ScrollBoxComponent::set_content_height(unsigned content_height) {
    auto* view = scroll->get_scroll();
    view->h = content_height;
    // Example: a viewport 300 high and content 1000 high give min_y -700, while content 200 high
    // gives 0.
    view->min_y = kiv::gui::scroll::scroll_minimum(box->get_view()->h, content_height);
    // Clamps the old offset into the new range: offset -650 with content shrunk to 500 in a 300
    // viewport (min_y -200) becomes -200.
    view->offset_y = std::min(std::max(view->offset_y, view->min_y), view->max_y);
}
