// The hover, highlight, scroll, scroll background and scroll-disable atoms in the real
// frame passes, with recording drawers instead of SDL.
#include <gtest/gtest.h>

#include "gui/components/atoms/highlight/highlight_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/atoms/scroll/scroll_component.hpp"
#include "gui/components/atoms/scroll_bg_layer/scroll_bg_layer_component.hpp"
#include "gui/components/atoms/scroll_disable/scroll_disable_component.hpp"
#include "gui_fakes.hpp"

namespace {

using namespace kiv::test;

// A child generator that renders a copy of the component.
template <class C>
ChildGenerator generator(C component) {
    return [component]() mutable { return component(); };
}

template <class C>
void attach(TestBox& parent, const C& child) {
    parent.children->push_back(generator(child));
}

// Attaches the child under a component that has no child list of its own (an atom):
// a pass-through box with the child under it takes the atom's place.
class Under : public Component {
  public:
    Under(kiv::gui::MOD mod, ChildGenerator atom, std::vector<ChildGenerator> children)
        : Component(mod, false), atom(std::move(atom)), children(std::move(children)) {}
    void configure() override {
        auto node = atom().lock();
        for (auto& child : children) node->attachNode(child());
        append_dom(node);
    }
    ChildGenerator atom;
    std::vector<ChildGenerator> children;
};

struct HoverAtoms : ::testing::Test {
    Services services;
    TestRoot root{services.mod, 800, 600};

    void frame() { services.frame(root); }
    std::size_t drawn(const std::string& kind) const {
        std::size_t count = 0;
        for (const auto& call : services.drawer.log->calls()) count += call.kind == kind;
        return count;
    }
};

TEST_F(HoverAtoms, HighlightAndHoverDrawOneLayerAboveTheirItem) {
    struct Case {
        std::uint32_t parent_layer;
        std::uint32_t layer;
    };
    for (const Case c : {Case{1, 2}, Case{5, 6}, Case{9, 10}, Case{3, 10}, Case{0, 10}}) {
        Services s;
        TestRoot r(s.mod);
        TestBox item(s.mod, 300, 24, 10, 100);
        item.view->inherit_layer = false;
        item.view->layer = c.parent_layer;
        HighlightComponent highlight(s.mod, 255, 255, 0, 80);
        HoverComponent hover(s.mod, "tip", 18, 1, 2, 3, 4, 5, 6, 7, kiv::gui::hover::BELOW);
        item.add(highlight);
        item.add(hover);
        r.add(item);
        s.frame(r);
        EXPECT_EQ(highlight.get_view()->layer, c.layer) << c.parent_layer;
        EXPECT_EQ(hover.get_view()->layer, c.layer) << c.parent_layer;
        // Over the item's whole rectangle, in colours of their own.
        EXPECT_EQ(highlight.get_view()->x, 10);
        EXPECT_EQ(highlight.get_view()->y, 100);
        EXPECT_EQ(highlight.get_view()->w, 300U);
        EXPECT_EQ(hover.get_view()->h, 24U);
        EXPECT_EQ(hover.get_view()->a, 4);
        EXPECT_EQ(hover.get_view()->text_b, 7U);
        EXPECT_EQ(hover.get_view()->pos, kiv::gui::hover::BELOW);
    }
}

TEST_F(HoverAtoms, HighlightOfItsOwnRectangleAndNeverCaptured) {
    TestBox body(services.mod, 300, 200, 10, 100);
    HighlightComponent row(services.mod, 0, 48, 300, 24, 255, 255, 255, 40);
    body.add(row);
    root.add(body);
    frame();
    const auto* view = row.get_view();
    EXPECT_EQ(view->x, 10);
    EXPECT_EQ(view->y, 148);
    EXPECT_EQ(view->w, 300U);
    EXPECT_EQ(view->h, 24U);
    EXPECT_FALSE(view->inherit_capture);
    EXPECT_EQ(drawn("highlight"), 1U);
}

// The scroll box stack: a visible box, the background layer, the scroll atom, content.
struct ScrollArea : HoverAtoms {
    TestBox visible{services.mod, 300, 200, 100, 50};
    ScrollBgLayerComponent bg{services.mod, 40, 40, 40, 255};
    ScrollComponent scroll{services.mod, 500, 1200, true, true, 10, -200, 0, -1000, 0};
    EventLog log = makeLog();

    void build(std::vector<ChildGenerator> content) {
        visible.add(Under(services.mod, generator(bg),
                          {generator(Under(services.mod, generator(scroll), std::move(content)))}));
        root.add(visible);
    }
    void wheel(int x, int y, int dx, int dy) {
        services.handler.wheelPosition("main-window", x, y);
        services.handler.wheelScroll("main-window", dx, dy);
        frame();
    }
    kiv::gui::Scroll<std::nullptr_t>& view() { return *scroll.get_scroll(); }
};

TEST_F(ScrollArea, BackgroundLayerClipsTheContentToItsRectangle) {
    TestBox row(services.mod, 500, 24, 0, 0);
    build({generator(row)});
    frame();
    EXPECT_EQ(bg.get_view()->layer, 4U);
    EXPECT_EQ(bg.get_view()->r, 40);
    const auto& p = row.node()->getInheritedProps();
    EXPECT_EQ(p.clip_x_min, 100);
    EXPECT_EQ(p.clip_x_max, 400);
    EXPECT_EQ(p.clip_y_min, 50);
    EXPECT_EQ(p.clip_y_max, 250);
    // Scrolled content lies in layer 1, the full content size under the visible box.
    EXPECT_EQ(p.layer, 1U);
    EXPECT_EQ(view().w, 500U);
    EXPECT_EQ(drawn("scrollBgLayer"), 1U);
}

TEST_F(ScrollArea, WheelMovesByStepWithinLimits) {
    TestBox row(services.mod, 500, 24, 0, 0);
    build({generator(row)});
    frame();
    struct Step {
        int dx, dy;
        std::int32_t x, y;
    };
    const std::vector<Step> steps = {
        {0, -1, 0, -10},    {0, -30, 0, -310},    {0, -100, 0, -1000}, {0, 3, 0, -970},
        {-5, 0, -50, -970}, {-50, 0, -200, -970}, {0, 500, -200, 0},   {30, 0, 0, 0},
    };
    for (const auto& s : steps) {
        wheel(200, 100, s.dx, s.dy);
        EXPECT_EQ(view().offset_x, s.x) << s.dx << "," << s.dy;
        EXPECT_EQ(view().offset_y, s.y) << s.dx << "," << s.dy;
        // The scroll node's mirror, as the content below reads it.
        EXPECT_EQ(row.node()->getScrollX(), s.x);
        EXPECT_EQ(row.node()->getScrollY(), s.y);
    }
    // The content follows in the next layout.
    wheel(200, 100, 0, -1);
    frame();
    EXPECT_EQ(row.view->y, 50 - 10);
}

TEST_F(ScrollArea, WheelOutsideTheVisibleRectangleDoesNotScroll) {
    TestBox row(services.mod, 500, 24, 0, 0);
    build({generator(row)});
    frame();
    wheel(450, 100, 0, -1);  // over the content, but right of the visible rectangle
    wheel(200, 260, 0, -1);  // below it
    EXPECT_EQ(view().offset_y, 0);
    wheel(400, 250, 0, -1);  // on its corner: bounds are inclusive
    EXPECT_EQ(view().offset_y, -10);
}

TEST_F(ScrollArea, NestedAreaTakesTheWheelFromTheOuterOne) {
    TestBox inner_box(services.mod, 100, 100, 20, 20);
    ScrollBgLayerComponent inner_bg(services.mod, 0, 0, 0, 255);
    ScrollComponent inner(services.mod, 100, 400, true, true, 5);
    inner_box.add(Under(services.mod, generator(inner_bg),
                        {generator(Under(services.mod, generator(inner), {}))}));
    build({generator(inner_box)});
    frame();
    wheel(150, 100, 0, -2);  // over the inner area
    EXPECT_EQ(inner.get_scroll()->offset_y, -10);
    EXPECT_EQ(view().offset_y, 0);
    wheel(350, 220, 0, -2);  // outer area only
    EXPECT_EQ(view().offset_y, -20);
    EXPECT_EQ(inner.get_scroll()->offset_y, -10);
}

TEST_F(ScrollArea, ClicksOutsideTheClipRectangleMissScrolledItems) {
    TestInput first(services.mod, log, "first", TestInput::CLICK, 500, 24, 0, 0);
    TestInput fifth(services.mod, log, "fifth", TestInput::CLICK, 500, 24, 0, 96);
    build({generator(first), generator(fifth)});
    frame();
    wheel(200, 100, 0, -10);  // content up by 100: "fifth" now lies at y 46..70
    frame();
    EXPECT_EQ(fifth.view->y, 46);
    services.handler.buttonDown("main-window", 120, 48);  // on "fifth", above the clip
    frame();
    services.handler.buttonDown("main-window", 450, 60);  // on "fifth", right of the clip
    frame();
    EXPECT_TRUE(log->empty());
    services.handler.buttonDown("main-window", 120, 50);  // on "fifth", on the clip bound
    frame();
    EXPECT_EQ(*log, std::vector<std::string>{"click fifth"});
}

TEST_F(ScrollArea, ScrollDisableKeepsAHeaderInPlaceOnTheChosenAxis) {
    ScrollDisableComponent fixed(services.mod, false, true);
    TestBox header(services.mod, 500, 24, 0, 0);
    ScrollDisableComponent both(services.mod, true, true);
    TestBox corner(services.mod, 50, 24, 0, 0);
    ScrollDisableComponent none(services.mod, false, false);
    TestBox body(services.mod, 500, 24, 0, 24);
    build({generator(Under(services.mod, generator(fixed), {generator(header)})),
           generator(Under(services.mod, generator(both), {generator(corner)})),
           generator(Under(services.mod, generator(none), {generator(body)}))});
    frame();
    EXPECT_EQ(header.view->x, 100);
    EXPECT_EQ(header.view->y, 50);

    wheel(200, 100, -4, -10);  // offsets (-40, -100)
    frame();
    EXPECT_EQ(header.view->x, 60);  // follows sideways
    EXPECT_EQ(header.view->y, 50);  // stays at the top
    EXPECT_EQ(corner.view->x, 100);
    EXPECT_EQ(corner.view->y, 50);
    EXPECT_EQ(body.view->x, 60);
    EXPECT_EQ(body.view->y, 50 + 24 - 100);

    // The owner puts the content back at the start directly: the header follows in the
    // same layout, without waiting for another wheel step.
    view().offset_x = 0;
    view().offset_y = 0;
    frame();
    EXPECT_EQ(header.view->x, 100);
    EXPECT_EQ(header.view->y, 50);
    EXPECT_EQ(body.view->y, 74);
}

}  // namespace
