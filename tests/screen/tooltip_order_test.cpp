// Where a tooltip lies among the other views of its window: above everything, later views of its
// own layer and views of higher layers included (a tooltip of a scrolled row, on layer 2, above
// the page's ordinary content on layer 9), and below only an open drop-down list (layer 11).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "gui/components/atoms/hover/hover_component.hpp"
#include "harness.hpp"
#include "hover_scroll_fixtures.hpp"

namespace {

using namespace kiv::screen;

constexpr Rgba kBackground{40, 40, 40, 255};
constexpr Rgba kItem{30, 60, 160, 255};
constexpr Rgba kTooltip{250, 250, 210, 255};
constexpr Rgba kCover{200, 60, 200, 255};

int count(const Harness& h, Rgba colour, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += h.pixel(x, y) == colour;
    return n;
}

struct Order {
    const char* name;
    std::uint32_t item_layer;   // the layer the item with the tooltip is drawn on
    std::uint32_t cover_layer;  // the layer of a view later in the tree, over the tooltip's place
    bool tooltip_on_top;
};

}  // namespace

TEST(TooltipOrder, ATooltipLiesAboveAllButAnOpenDropDownList) {
    const Order orders[] = {
        {"a later view of the tooltip's own layer", 9, 10, true},
        {"ordinary content over a scrolled row's tooltip", 1, 9, true},
        {"the scroll's bands over a scrolled row's tooltip", 1, 4, true},
        {"a drop-down list", 9, 11, false},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        Harness h;
        h.set_root(
            [&](kiv::gui::MOD mod) {
                Panel holder(mod, 0, 0, 640, 480);
                holder.view->layer = order.item_layer;
                holder.view->inherit_layer = false;
                Panel item(mod, 20, 20, 120, 32, kItem.r, kItem.g, kItem.b, 255);
                item.add(HoverComponent(mod, "閉じる", 18, kTooltip.r, kTooltip.g, kTooltip.b, 255,
                                        20, 20, 20, kiv::gui::hover::BELOW));
                holder.add(item);
                // Below the item, where its tooltip goes.
                Panel cover(mod, 0, 52, 300, 150, kCover.r, kCover.g, kCover.b, 255);
                cover.view->layer = order.cover_layer;
                cover.view->inherit_layer = false;
                Panel root(mod, 0, 0, 640, 480);
                root.add(holder).add(cover);
                return ChildGenerator(root);
            },
            640, 480, kBackground);
        point_at(h, 60, 30);
        h.step(2);
        h.screenshot(std::string("tooltip_order_") + std::to_string(order.cover_layer) + ".png");
        // inside the box of the three characters' tooltip, a line high below the item
        const int tooltip = count(h, kTooltip, 22, 54, 70, 68);
        const int cover = count(h, kCover, 22, 54, 70, 68);
        if (order.tooltip_on_top) {
            EXPECT_GT(tooltip, 100);
            EXPECT_EQ(cover, 0);
        } else {
            EXPECT_EQ(tooltip, 0);
            EXPECT_EQ(cover, 48 * 14);
        }
    }
}
