#pragma once
// One breadcrumb chip: "> key " on a small background, a click reports the key and a
// tooltip shows a short label below it.
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/atoms/text/text_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class BreadCrumbComponent : public Component {
  public:
    // At (x, y) in its parent, background (r, g, b, a), text size S in (tr, tg, tb). A chip is
    // never wider than `max_width`: a longer text is cut by its text view, which then ends in
    // the cut mark, and the whole chip still takes the click.
    BreadCrumbComponent(kiv::gui::MOD mod, int x, int y, unsigned char r, unsigned char g,
                        unsigned char b, unsigned char a, unsigned S, unsigned char tr,
                        unsigned char tg, unsigned char tb, std::string key, std::string label,
                        std::function<void(std::string)> on_click,
                        unsigned max_width = std::numeric_limits<unsigned>::max());
    BreadCrumbComponent(const BreadCrumbComponent& other);
    BreadCrumbComponent& operator=(const BreadCrumbComponent& other);
    ~BreadCrumbComponent() override;

    void configure() override;

    // The chip's width: the estimate of its text, at most `max_width`.
    unsigned get_width() const;

  private:
    kiv::value_ptr<RectComponent> rect;
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<TextComponent> text;
    kiv::value_ptr<ClickComponent> click;
    kiv::value_ptr<HoverComponent> hover;
    unsigned max_width;
};
