#pragma once
// The paging bar of a paged table: previous page, the label "頁：" current/last, next page,
// an editable page-number field and a search button that jumps to the typed page. Pages
// are zero-based indexes shown plus one. The bar never changes the numbers it shows: an
// owner that moves to another page builds a new bar.
#include <cstdint>
#include <functional>
#include <memory>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/atoms/image/image_component.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/atoms/text/text_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class PageNavigationComponent : public Component {
  public:
    // (r, g, b, a) colours the button areas (the boxes take r for all four channels); the
    // icons are tinted (icon_r, icon_g, icon_b), the label drawn in (text_r, text_g, text_b).
    // on_page receives the index of the page to show.
    PageNavigationComponent(kiv::gui::MOD mod, unsigned int last_page, unsigned int current_page,
                            unsigned int size, unsigned char r, unsigned char g, unsigned char b,
                            unsigned char a, unsigned char icon_r, unsigned char icon_g,
                            unsigned char icon_b, unsigned char text_r, unsigned char text_g,
                            unsigned char text_b, std::function<void(unsigned int)> on_page);
    PageNavigationComponent(const PageNavigationComponent& other);
    PageNavigationComponent& operator=(const PageNavigationComponent& other);
    ~PageNavigationComponent() override;

    void configure() override;

    // The height of the bar, for owners that reserve its room.
    unsigned get_height() const { return size * 4 / 3; }

  private:
    unsigned size;
    kiv::value_ptr<RectComponent> prev_rect;
    kiv::value_ptr<ImageComponent> prev_image;
    kiv::value_ptr<ClickComponent> prev_click;
    kiv::value_ptr<HoverComponent> prev_hover;
    kiv::value_ptr<RectComponent> next_rect;
    kiv::value_ptr<ImageComponent> next_image;
    kiv::value_ptr<ClickComponent> next_click;
    kiv::value_ptr<HoverComponent> next_hover;
    kiv::value_ptr<RectComponent> label_rect;
    kiv::value_ptr<TextComponent> label_text;
    kiv::value_ptr<BoxTextComponent> page_box;
    kiv::value_ptr<BoxImageComponent> search_image;
    kiv::value_ptr<ClickComponent> search_click;
    kiv::value_ptr<HoverComponent> search_hover;
    kiv::value_ptr<BoxComponent> bar_box;
    kiv::value_ptr<BoxComponent> nav_box;
    kiv::value_ptr<BoxComponent> search_box;
};
