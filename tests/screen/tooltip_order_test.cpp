// Where a tooltip lies among the other views of its window: above everything, later views of its
// own layer and views of higher layers included (a tooltip of a scrolled row, on layer 2, above
// the page's ordinary content on layer 9), and below only an open drop-down list, on whatever
// layer its group raised it to (3, 7 or 11).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "gui/components/atoms/box/box_pos.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/molecules/select/select_box_component.hpp"
#include "harness.hpp"
#include "hover_scroll_fixtures.hpp"
#include "store/store.hpp"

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

// What lies over the tooltip's place: a plain view later in the tree, or the open list of a
// select box in the item's own group, whose rows (labels at their left edge) reach past it.
enum class Cover { VIEW, LIST };

struct Order {
    const char* name;
    std::uint32_t item_layer;  // the layer the item with the tooltip is drawn on
    Cover cover;
    std::uint32_t cover_layer;  // the view's own layer; the list's is raised from its group's
    bool tooltip_on_top;
};

}  // namespace

TEST(TooltipOrder, ATooltipLiesAboveAllButAnOpenDropDownList) {
    const Order orders[] = {
        {"a later view of the tooltip's own layer", 9, Cover::VIEW, 10, true},
        {"ordinary content over a scrolled row's tooltip", 1, Cover::VIEW, 9, true},
        {"the scroll's bands over a scrolled row's tooltip", 1, Cover::VIEW, 4, true},
        {"ordinary content on the top layer", 9, Cover::VIEW, 11, true},
        {"a drop-down list of a scrolled group", 1, Cover::LIST, 3, false},
        {"a drop-down list of a nested scrolled group", 5, Cover::LIST, 7, false},
        {"a drop-down list of the page", 9, Cover::LIST, 11, false},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        Harness h;
        std::string list_id;
        h.set_root(
            [&](kiv::gui::MOD mod) {
                Panel holder(mod, 0, 0, 640, 480);
                holder.view->layer = order.item_layer;
                holder.view->inherit_layer = false;
                Panel item(mod, 20, 20, 120, 32, kItem.r, kItem.g, kItem.b, 255);
                item.add(HoverComponent(mod, "閉じる", 18, kTooltip.r, kTooltip.g, kTooltip.b, 255,
                                        20, 20, 20, kiv::gui::hover::BELOW));
                holder.add(item);
                Panel root(mod, 0, 0, 640, 480);
                if (order.cover == Cover::LIST) {
                    // Its list opens 24 below its top, at y 54, three 18-pixel rows.
                    SelectBoxComponent select(
                        mod, 200, 30, 255, 255, 255, 255, kiv::gui::box::TOP_LEFT, 18, 0, 0, 0,
                        kCover.r, kCover.g, kCover.b, 255, "share",
                        std::map<unsigned, std::string>{{1, "A"}, {2, "B"}, {3, "C"}}, {1, "A"},
                        [](unsigned) {});
                    list_id = select.get_id();
                    Panel anchor(mod, 0, 30, 200, 30);
                    anchor.add(select);
                    holder.add(anchor);
                    root.add(holder);
                } else {
                    // Below the item, where its tooltip goes.
                    Panel cover(mod, 0, 52, 300, 150, kCover.r, kCover.g, kCover.b, 255);
                    cover.view->layer = order.cover_layer;
                    cover.view->inherit_layer = false;
                    root.add(holder).add(cover);
                }
                return ChildGenerator(root);
            },
            640, 480, kBackground);
        if (order.cover == Cover::LIST) h.store().open_selects.at("share") = list_id;
        point_at(h, 60, 30);
        h.step(2);
        h.screenshot(std::string("tooltip_order_") + (order.cover == Cover::LIST ? "list_" : "") +
                     std::to_string(order.cover_layer) + ".png");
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
