// Props inheritance of the view records, and the draw and capture gates.
#include <gtest/gtest.h>

#include "gui/dispatcher/preprocess.hpp"
#include "gui/dispatcher/view_props.hpp"
#include "gui/view/hover.hpp"
#include "gui_fakes.hpp"

using kiv::gui::DOM;
using kiv::gui::InheritedProps;
using namespace kiv::test;

namespace {

// Each field gets a distinct value (layer 5, clip 1 to 4, colour 10 to 40), so a check can tell
// which values a view took from its parent and which it kept as its own.
InheritedProps parentAt(std::int32_t x, std::int32_t y, std::uint32_t w, std::uint32_t h) {
    InheritedProps p;
    p.window = "parent-window";
    p.layer = 5;
    p.w = w;
    p.h = h;
    p.x = x;
    p.y = y;
    p.clip_x_min = 1;
    p.clip_x_max = 2;
    p.clip_y_min = 3;
    p.clip_y_max = 4;
    p.r = 10;
    p.g = 20;
    p.b = 30;
    p.a = 40;
    return p;
}

}  // namespace

// Each case edits the parent props and a fresh view, then runs the view-props update once; the
// check sees the view and also the node's props, which the update rewrites into the values handed
// down to children.
TEST(ViewProps, ViewsTakeFromTheParentWhatTheirFlagsSay) {
    struct Case {
        const char* name;
        std::function<void(InheritedProps&, PlainView&)> setup;
        std::function<void(const PlainView&, const InheritedProps&)> check;
    };
    const std::vector<Case> cases = {
        {"a default view lies exactly on its parent", [](InheritedProps&, PlainView&) {},
         [](const PlainView& v, const InheritedProps& p) {
             EXPECT_EQ(v.window, "parent-window");
             EXPECT_EQ(v.layer, 5u);
             // With no relative position set, the view lands exactly on the parent's origin (20,
             // 30) and takes its 400 by 300 size.
             EXPECT_EQ(std::tie(v.x, v.y, v.w, v.h), std::make_tuple(20, 30, 400u, 300u));
             EXPECT_EQ(std::tie(v.clip_x_min, v.clip_x_max, v.clip_y_min, v.clip_y_max),
                       std::make_tuple(1, 2, 3, 4));
             EXPECT_EQ(std::tie(v.r, v.g, v.b, v.a), std::make_tuple(10, 20, 30, 40));
             // Nothing was overridden, so the props handed down are the parent's own values.
             EXPECT_EQ(std::tie(p.x, p.y, p.w, p.h), std::make_tuple(20, 30, 400u, 300u));
         }},
        {"the scale multiplies the relative position only",
         [](InheritedProps& p, PlainView& v) {
             p.scale = 2;
             v.rel_x = 5;
             v.rel_y = 7;
         },
         [](const PlainView& v, const InheritedProps& p) {
             // x = 20 + 2·5 = 30 and y = 30 + 2·7 = 44, while w and h stay 400 by 300 because the
             // scale touches only the relative position.
             EXPECT_EQ(std::tie(v.x, v.y, v.w, v.h), std::make_tuple(30, 44, 400u, 300u));
             EXPECT_EQ(p.scale, 2);
         }},
        {"the offset is added after scaling",
         [](InheritedProps& p, PlainView& v) {
             p.scale = 2;
             v.rel_x = 5;
             v.rel_y = 7;
             v.offset_y = -100;
         },
         [](const PlainView& v, const InheritedProps&) {
             // y = 30 + 2·7 + (−100) = −56; x keeps 20 + 2·5 = 30 because offset_x is left at
             // zero.
             EXPECT_EQ(std::tie(v.x, v.y), std::make_tuple(30, -56));
         }},
        {"with the x flag off, x ignores the parent",
         [](InheritedProps& p, PlainView& v) {
             p.scale = 2;
             v.rel_x = 5;
             v.offset_x = 3;
             v.inherit_x = false;
         },
         [](const PlainView& v, const InheritedProps& p) {
             // The parent's x of 20 is dropped but its scale still applies: 2·5 + 3 = 13. y still
             // inherits 30, and 13 is handed down as the children's x.
             EXPECT_EQ(v.x, 13);
             EXPECT_EQ(v.y, 30);
             EXPECT_EQ(p.x, 13);
         }},
        {"an own scale is used and handed down",
         [](InheritedProps&, PlainView& v) {
             v.inherit_scale = false;
             v.scale = 3;
             v.rel_x = 2;
         },
         [](const PlainView& v, const InheritedProps& p) {
             // The view's own scale replaces the parent's: 20 + 3·2 = 26, and 3 becomes the scale
             // the children see.
             EXPECT_EQ(v.x, 26);
             EXPECT_EQ(p.scale, 3);
         }},
        {"an own layer is kept and handed down",
         [](InheritedProps&, PlainView& v) { v.inherit_layer = false; },
         [](const PlainView& v, const InheritedProps& p) {
             // The setup never sets the layer, so 9 is PlainView's own value; it is kept, and the
             // parent's 5 is not handed down.
             EXPECT_EQ(v.layer, 9u);
             EXPECT_EQ(p.layer, 9u);
         }},
        {"an own size is kept and handed down",
         [](InheritedProps&, PlainView& v) {
             v.inherit_w = v.inherit_h = false;
             v.w = 120;
             v.h = 40;
         },
         [](const PlainView& v, const InheritedProps& p) {
             EXPECT_EQ(std::tie(v.w, v.h), std::make_tuple(120u, 40u));
             EXPECT_EQ(std::tie(p.w, p.h), std::make_tuple(120u, 40u));
         }},
        {"own colour and clip bounds are handed down",
         [](InheritedProps&, PlainView& v) {
             v.inherit_r = v.inherit_a = false;
             v.r = 200;
             v.a = 255;
             v.inherit_clip_y_max = false;
             v.clip_y_max = 99;
         },
         [](const PlainView& v, const InheritedProps& p) {
             // Only r and a are overridden, so g still comes from the parent as 20.
             EXPECT_EQ(std::tie(v.r, v.g, v.a), std::make_tuple(200, 20, 255));
             EXPECT_EQ(std::tie(p.r, p.g, p.a), std::make_tuple(200u, 20u, 255u));
             // clip_y_min keeps the parent's 3 while clip_y_max takes the view's own 99, so each
             // clip bound is inherited on its own.
             EXPECT_EQ(std::tie(p.clip_y_min, p.clip_y_max), std::make_tuple(3, 99));
         }},
        {"an own window is kept and handed down",
         [](InheritedProps&, PlainView& v) {
             v.inherit_window = false;
             v.window = "own";
         },
         [](const PlainView&, const InheritedProps& p) { EXPECT_EQ(p.window, "own"); }},
        {"without the capture flag the capture fields pass through untouched",
         [](InheritedProps& p, PlainView&) {
             p.capture = true;
             p.captured = false;
             p.capture_id = "cap";
         },
         [](const PlainView& v, const InheritedProps& p) {
             // Without inherit_capture the view keeps its defaults: false, false and an empty id.
             // The parent's capture values reach the children unchanged.
             EXPECT_EQ(std::tie(v.capture, v.captured, v.capture_id),
                       std::make_tuple(false, false, std::string()));
             EXPECT_EQ(std::tie(p.capture, p.captured, p.capture_id),
                       std::make_tuple(true, false, std::string("cap")));
         }},
        {"with the capture flag, captured needs the parent's and the node's",
         [](InheritedProps& p, PlainView& v) {
             p.capture = true;
             p.captured = true;
             p.capture_id = "cap";
             v.inherit_capture = true;
         },
         [](const PlainView& v, const InheritedProps& p) {
             // The node has not been reported captured yet.
             EXPECT_EQ(std::tie(v.capture, v.captured, v.capture_id),
                       std::make_tuple(true, false, std::string("cap")));
             // The view takes the capture flag and id, but captured is false because the node's
             // own pass flag is not set; that false is handed down, so captured is the AND of the
             // parent's value and the node's.
             EXPECT_FALSE(p.captured);
         }},
    };
    // A new node and view per case keep one case's overrides from leaking into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = std::make_shared<DOM>();
        PlainView view;
        // The parent values are set before the setup runs, so a case can overwrite any of them.
        node->getInheritedProps() = parentAt(20, 30, 400, 300);
        c.setup(node->getInheritedProps(), view);
        // The update reads the node's props as the parent's values and writes back the values for
        // children, so the check after it sees both sides.
        kiv::gui::DispatchFcUpdateViewProps{node.get()}(&view);
        c.check(view, node->getInheritedProps());
    }
}

// Default flags are followed through three nested boxes under a root placed at (10, 20) with size
// 800 by 600.
TEST(ViewProps, DefaultsPassUnchangedThroughAChainOfViews) {
    Services services;
    TestRoot root(services.mod, 800, 600);
    root.view->rel_x = 10;
    root.view->rel_y = 20;
    TestBox a = root.add(TestBox(services.mod));
    TestBox b = a.add(TestBox(services.mod));
    TestBox c = b.add(TestBox(services.mod, 50, 60, 5, 6));
    services.frame(root);
    // No view in the chain sets a clip, so b keeps the root's full-range bounds.
    EXPECT_EQ(b.view->clip_x_min, kiv::gui::CLIP_MIN);
    EXPECT_EQ(b.view->clip_y_max, kiv::gui::CLIP_MAX);
    EXPECT_EQ(std::tie(b.view->x, b.view->y, b.view->w, b.view->h),
              std::make_tuple(10, 20, 800u, 600u));
    // c is 50 by 60 at a relative (5, 6) from b, giving (10 + 5, 20 + 6) = (15, 26).
    EXPECT_EQ(std::tie(c.view->x, c.view->y, c.view->w, c.view->h),
              std::make_tuple(15, 26, 50u, 60u));
    // The window and layer come all the way down from the root.
    EXPECT_EQ(c.view->window, "main-window");
    EXPECT_EQ(c.view->layer, 0u);
}

// Sets up a capture region for its subtree, as the capture atom does before its own
// view-props update.
class TestCaptureRegion : public Component {
  public:
    // The dispatcher replaces the plain view-props update for this node. It sets the capture
    // fields first so that the following update copies them into the region's view and hands them
    // to the subtree.
    explicit TestCaptureRegion(kiv::gui::MOD mod) : Component(mod, false) {
        kiv::gui::DOM* node = dom.get();
        node->addDispatcher(kiv::gui::VIEW_PROPS,
                            kiv::gui::makeDispatcher(view.get(), [node](PlainView* v) {
                                auto& p = node->getInheritedProps();
                                p.capture = true;
                                p.captured = true;
                                p.capture_id = "region";
                                // If this ran before the assignments above, the view and the
                                // children would see the parent's capture state instead of the
                                // region's.
                                kiv::gui::DispatchFcUpdateViewProps{node}(v);
                            }));
    }
    void configure() override {
        // Children are regenerated from their stored generators each time configure runs.
        for (auto& child : *children) append_dom(child());
    }
    template <class C>
    C add(C child) {
        // The generator owns its own copy of the child and renders it on each configure; the copy
        // returned to the caller is the one the test inspects.
        children->push_back([child]() mutable { return child(); });
        return child;
    }
    // The view and child list are shared pointers, so copies of this component share them.
    std::shared_ptr<PlainView> view = std::make_shared<PlainView>();
    std::shared_ptr<std::list<ChildGenerator>> children =
        std::make_shared<std::list<ChildGenerator>>();
};

// The region marks itself captured, so inside it a view's captured depends on every node between
// the region and that view.
TEST(ViewProps, CapturedIsTheConjunctionAlongThePathInsideACapture) {
    Services services;
    TestRoot root(services.mod);
    TestCaptureRegion region = root.add(TestCaptureRegion(services.mod));
    TestBox outer = region.add(TestBox(services.mod));
    TestBox inner = outer.add(TestBox(services.mod));
    // TestBox registers a capturer, so both views take the capture identity.
    inner.node()->getPassFlags().captured = true;

    struct Case {
        bool outer_captured;
        bool expected_inner;
    };
    // false for outer must give false for inner even though inner's own flag is true; true gives
    // true.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        outer.node()->getPassFlags().captured = c.outer_captured;
        services.frame(root);
        EXPECT_TRUE(inner.view->capture);
        EXPECT_EQ(inner.view->capture_id, "region");
        EXPECT_EQ(outer.view->captured, c.outer_captured);
        EXPECT_EQ(inner.view->captured, c.expected_inner) << "outer " << c.outer_captured;
    }
}

// Hover and highlight keep layer 10 and their own colour, but still follow their item's size and
// position.
TEST(ViewProps, HoverAndHighlightStartOnLayerTenWithTheirOwnColour) {
    kiv::gui::Hover<std::nullptr_t> hover;
    kiv::gui::Highlight<std::nullptr_t> highlight;
    kiv::gui::Text<std::nullptr_t> text;
    for (const kiv::gui::ViewIdentity* v :
         {static_cast<const kiv::gui::ViewIdentity*>(&hover),
          static_cast<const kiv::gui::ViewIdentity*>(&highlight)}) {
        EXPECT_EQ(v->layer, 10u);
        EXPECT_FALSE(v->inherit_layer || v->inherit_r || v->inherit_g || v->inherit_b ||
                     v->inherit_a);
        EXPECT_TRUE(v->inherit_w && v->inherit_x);
    }
    // Text defaults differ: layer 9, caret and composition start at −1 (no position), and size 18.
    EXPECT_EQ(text.layer, 9u);
    EXPECT_EQ(std::tie(text.caret, text.composition_start, text.size),
              std::make_tuple(-1, -1, 18u));
}

// store.windows maps a window name to whether it is open. The drawer runs when the window is known
// and the view is outside a capture; the capturer runs only in an open window, inside a capture
// that has not yet succeeded.
TEST(Preprocess, DrawAndCaptureGatesFollowTheWindowAndTheCaptureState) {
    enum Window { ABSENT, CLOSED, OPEN };
    struct Case {
        Window window;
        bool capture;
        bool captured;
        bool drawn;
        bool painted;
    };
    const std::vector<Case> cases = {
        // not in the open-window map: neither
        {ABSENT, false, false, false, false},
        {ABSENT, true, false, false, false},
        // closed window: still drawn (the drawer decides), never painted
        {CLOSED, false, false, true, false},
        {CLOSED, true, false, false, false},
        // open window: drawn outside a capture, painted inside one until captured
        {OPEN, false, false, true, false},
        {OPEN, false, true, true, false},
        {OPEN, true, false, false, true},
        {OPEN, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window << c.capture << c.captured);
        Store store;
        // ABSENT leaves no entry at all, while CLOSED stores false, so the two cases differ in the
        // drawer gate.
        if (c.window != ABSENT) store.windows["w"] = c.window == OPEN;
        PlainView view;
        view.window = "w";
        view.capture = c.capture;
        view.captured = c.captured;
        int draws = 0;
        int paints = 0;
        // Both gates wrap a counting callback and each runs once per case, so a count of 0 or 1
        // records its decision.
        kiv::gui::sdl::DrawerPreprocess<PlainView>{[&](PlainView*) { ++draws; }, &store}(&view);
        kiv::gui::sdl::CapturerPreprocess<PlainView>{[&](PlainView*) { ++paints; }, &store}(&view);
        EXPECT_EQ(draws, c.drawn ? 1 : 0);
        EXPECT_EQ(paints, c.painted ? 1 : 0);
    }
}

// A box outside the capture region must be drawn. A box inside it must only reach the capturer,
// and only until it reports success.
TEST(Preprocess, RegistrationThroughTheContextWiresDrawCaptureAndObservers) {
    Services services;
    TestRoot root(services.mod);
    TestBox box = root.add(TestBox(services.mod, 10, 10));
    TestCaptureRegion region = root.add(TestCaptureRegion(services.mod));
    TestBox inside = region.add(TestBox(services.mod, 10, 10));

    services.frame(root);
    const auto& drawn = services.drawer.log->calls();
    const auto& painted = services.capturer.log->calls();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), Call{"box", box.view.get()}), drawn.end());
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), Call{"box", inside.view.get()}), drawn.end());
    // Exactly one capture call, for the inner box, confirms the region shared nothing with the
    // outer box.
    EXPECT_EQ(painted, (std::vector<Call>{{"box", inside.view.get()}}));

    // The capture pipeline reports success through the view: the next frames skip it.
    inside.view->notify(kiv::gui::NOTICE_CAPTURE);
    // The log is cleared after the notice, so anything recorded below comes from the later frames.
    services.capturer.log->clear();
    services.frame(root);
    // A second frame shows that the skip persists and is not just a one-frame effect.
    services.frame(root);
    EXPECT_TRUE(services.capturer.log->calls().empty());

    // A change of look asks for it again.
    inside.recapture();
    services.frame(root);
    // recapture clears the captured state, so the very next frame paints the box exactly once.
    EXPECT_EQ(services.capturer.log->calls().size(), 1u);
}
