#pragma once
// One text button of a picker: the item's label on a tinted "button.png", inside a
// rectangle that adds a margin around it. A click anywhere on the rectangle, margin
// included, reports the item's key. Copies share their views, so moving one moves all.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/image/image_component.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/atoms/text/text_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class BreadcrumbBtnComponent : public Component {
  public:
    // (r, g, b, a) colours the rectangle, (br, bg, bb) the button and its image, (tr, tg, tb)
    // the label; item is (key, label). A button is never wider than `max_width`: a label
    // longer than that is cut by its text, which then shows that it is cut.
    BreadcrumbBtnComponent(kiv::gui::MOD mod, unsigned char r, unsigned char g, unsigned char b,
                           unsigned char a, unsigned char br, unsigned char bg, unsigned char bb,
                           unsigned size, unsigned char tr, unsigned char tg, unsigned char tb,
                           std::pair<unsigned, std::string> item,
                           std::function<void(unsigned)> on_select, unsigned margin,
                           unsigned max_width = std::numeric_limits<unsigned>::max());
    BreadcrumbBtnComponent(const BreadcrumbBtnComponent& other);
    BreadcrumbBtnComponent& operator=(const BreadcrumbBtnComponent& other);
    ~BreadcrumbBtnComponent() override;

    void configure() override;

    // Outer size, margin included, of a button with this label, text size and margin: what a
    // list lays out before it builds any button.
    static std::pair<unsigned, unsigned> extent(
        std::string_view label, unsigned size, unsigned margin,
        unsigned max_width = std::numeric_limits<unsigned>::max());
    // Position relative to the button's parent.
    void set_position(int x, int y);

  private:
    kiv::value_ptr<RectComponent> rect;
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<TextComponent> text;
    kiv::value_ptr<ImageComponent> image;
    kiv::value_ptr<ClickComponent> click;
};
