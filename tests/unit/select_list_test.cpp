#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/dispatcher/functions/dispatch_fc_update_select_box_props.hpp"

namespace {

// One list view under a parent whose props the test sets, as VIEW_PROPS finds them.
struct ListFixture {
    std::shared_ptr<kiv::gui::DOM> node = std::make_shared<kiv::gui::DOM>();
    kiv::gui::View<std::nullptr_t> view;

    ListFixture(std::int32_t rel_y, std::uint32_t h) {
        view.rel_y = rel_y;
        view.h = h;
        view.w = 120;
        view.inherit_w = view.inherit_h = view.inherit_layer = false;
    }
    void dispatch(std::uint32_t parent_layer, std::int32_t parent_y, std::int32_t clip_bottom) {
        auto& p = node->getInheritedProps();
        p.layer = parent_layer;
        p.y = parent_y;
        p.clip_y_max = clip_bottom;
        kiv::gui::DispatchFcUpdateSelectBoxProps{node.get()}(&view);
    }
};

}  // namespace

TEST(SelectList, OpensUpwardOnlyWhenItWouldPassTheBottomOfItsClip) {
    struct Case {
        std::int32_t anchor_y;
        std::int32_t rel_y;
        std::uint32_t h;
        std::int32_t clip_bottom;
        std::int32_t y;
    };
    const std::vector<Case> cases = {
        {500, 20, 100, 600, 400},  // 620 > 600: bottom edge on the anchor's top (500)
        {500, 20, 100, 620, 520},  // ends exactly on the bound: fits, opens downward
        {500, 20, 100, 621, 520},
        {0, 24, 72, kiv::gui::CLIP_MAX, 24},  // no clip: always downward
        {700, 24, 0, 724, 724},               // an empty list fits anywhere it starts
        // Near the end of the coordinate range the bottom must not wrap and seem to fit.
        {kiv::gui::CLIP_MAX - 30, 20, 100, kiv::gui::CLIP_MAX, kiv::gui::CLIP_MAX - 130},
    };
    for (const auto& c : cases) {
        ListFixture list(c.rel_y, c.h);
        list.dispatch(9, c.anchor_y, c.clip_bottom);
        EXPECT_EQ(list.view.y, c.y)
            << c.anchor_y << "+" << c.rel_y << "+" << c.h << " vs " << c.clip_bottom;
        // The rows are laid out from wherever the list opened.
        EXPECT_EQ(list.node->getInheritedProps().y, c.y);
        EXPECT_EQ(list.node->getInheritedProps().h, c.h);
    }
}

TEST(SelectList, DrawsTwoLayersAboveItsAnchorsGroup) {
    struct Case {
        std::uint32_t parent_layer, layer;
    };
    const std::vector<Case> cases = {{1, 3}, {5, 7}, {9, 11}, {3, 9}, {0, 9}, {11, 9}};
    for (const auto& c : cases) {
        ListFixture list(24, 48);
        list.dispatch(c.parent_layer, 0, kiv::gui::CLIP_MAX);
        EXPECT_EQ(list.view.layer, c.layer) << c.parent_layer;
        EXPECT_EQ(list.node->getInheritedProps().layer, c.layer);
    }
    // Under an odd layer the list keeps the layer it was lifted to before.
    ListFixture list(24, 48);
    list.dispatch(5, 0, kiv::gui::CLIP_MAX);
    list.dispatch(3, 0, kiv::gui::CLIP_MAX);
    EXPECT_EQ(list.view.layer, 7u);
}
