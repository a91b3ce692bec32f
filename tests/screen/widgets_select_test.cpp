// Drop-down select boxes and the select icon on a real (headless) frame loop: one open
// list per group, choosing an option, opening upward at the bottom of the window.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/molecules/select/select_box_component.hpp"
#include "gui/components/molecules/select/select_icon_component.hpp"
#include "harness.hpp"
#include "store/store.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;
namespace box = kiv::gui::box;

namespace {

const std::map<unsigned, std::string> options{{2, "B"}, {1, "A"}, {3, "C"}};
const Rgba list_colour{0, 200, 0, 255};

// A select box 200 wide and 30 high with 18-pixel text; its line of text starts 6 below
// its top, its list 24 below its top, one 18-pixel row per option.
std::shared_ptr<SelectBoxComponent> select_box(kiv::gui::MOD mod,
                                               std::pair<unsigned, std::string> initial,
                                               std::vector<unsigned>& picked) {
    return std::make_shared<SelectBoxComponent>(
        mod, 200, 30, 255, 255, 255, 255, box::TOP_LEFT, 18, 0, 0, 0, list_colour.r, list_colour.g,
        list_colour.b, list_colour.a, "share", options, initial,
        [&picked](unsigned key) { picked.push_back(key); });
}

// Select boxes P (top left), Q (top right) and R (bottom left) of one group in a
// 500 x 400 window, and a select icon S (top centre, 32 x 32).
struct SelectScene {
    std::shared_ptr<SelectBoxComponent> p, q, r;
    std::shared_ptr<SelectIconComponent> s;
    std::vector<unsigned> picked_p, picked_q, picked_r, picked_s;

    ChildGenerator build(kiv::gui::MOD mod) {
        p = select_box(mod, {2, ""}, picked_p);
        q = select_box(mod, {9, "Z"}, picked_q);
        r = select_box(mod, {1, "A"}, picked_r);
        s = std::make_shared<SelectIconComponent>(
            mod, 32, 32, 80, 80, 80, 255, box::TOP_LEFT, "year.png", 18, 0, 0, 0, 120,
            list_colour.r, list_colour.g, list_colour.b, list_colour.a, "share", options,
            std::pair<unsigned, std::string>{0, ""},
            [this](unsigned key) { picked_s.push_back(key); });
        auto holder_p = std::make_shared<BoxComponent>(mod, 200, 30, box::TOP_LEFT);
        auto holder_q = std::make_shared<BoxComponent>(mod, 200, 30, box::TOP_RIGHT);
        auto holder_r = std::make_shared<BoxComponent>(mod, 200, 30, box::BOTTOM_LEFT);
        auto holder_s = std::make_shared<BoxComponent>(mod, 32, 32, box::TOP_CENTER);
        return ChildGenerator(Scene(mod, [=, this](Scene& scene) {
            scene.append_child(holder_p.get());
            holder_p->append_child(p.get());
            scene.append_child(holder_q.get());
            holder_q->append_child(q.get());
            scene.append_child(holder_r.get());
            holder_r->append_child(r.get());
            scene.append_child(holder_s.get());
            holder_s->append_child(s.get());
        }));
    }
};

}  // namespace

TEST(SelectBoxScreen, OneOpenListPerGroupAndChoosingClosesIt) {
    Harness h;
    SelectScene scene;
    h.set_root([&](kiv::gui::MOD mod) { return scene.build(mod); }, 500, 400);
    h.step(2);
    std::string& open = h.store().open_selects.at("share");

    // Initial labels: the options' own label for a known key, the given pair otherwise.
    EXPECT_EQ(*scene.p->get_state(), (std::pair<unsigned, std::string>{2, "B"}));
    EXPECT_EQ(*scene.q->get_state(), (std::pair<unsigned, std::string>{9, "Z"}));
    EXPECT_TRUE(scene.picked_p.empty());
    EXPECT_EQ(open, "");
    EXPECT_NE(h.pixel(190, 40), list_colour);

    // P opens under itself: rows A, B, C from y 24, 18 high each.
    h.click(100, 15);
    h.step(2);
    EXPECT_EQ(open, scene.p->get_id());
    EXPECT_EQ(h.pixel(190, 30), list_colour);
    EXPECT_EQ(h.pixel(190, 75), list_colour);
    EXPECT_NE(h.pixel(190, 80), list_colour);
    h.screenshot("select_box_open.png");

    // Opening Q closes P.
    h.click(400, 15);
    h.step(2);
    EXPECT_EQ(open, scene.q->get_id());
    EXPECT_NE(h.pixel(190, 40), list_colour);
    EXPECT_EQ(h.pixel(490, 40), list_colour);

    // Option C (third row) closes the list, sets Q's selection and label, calls back once.
    h.click(400, 24 + 2 * 18 + 9);
    h.step(2);
    EXPECT_EQ(open, "");
    EXPECT_EQ(*scene.q->get_state(), (std::pair<unsigned, std::string>{3, "C"}));
    EXPECT_EQ(scene.picked_q, std::vector<unsigned>{3});
    EXPECT_TRUE(scene.picked_p.empty());
    EXPECT_NE(h.pixel(490, 40), list_colour);
    h.screenshot("select_box_chosen.png");

    // A second click on an open box closes it without a choice.
    h.click(100, 15);
    h.step(1);
    EXPECT_EQ(open, scene.p->get_id());
    h.click(100, 15);
    h.step(1);
    EXPECT_EQ(open, "");
    EXPECT_TRUE(scene.picked_p.empty());
}

TEST(SelectBoxScreen, OpensUpwardAtTheBottomOfTheWindow) {
    Harness h;
    SelectScene scene;
    h.set_root([&](kiv::gui::MOD mod) { return scene.build(mod); }, 500, 400);
    h.step(2);
    // R sits at y 370; its 54-high list would end at 448 > 400, so it ends on R's text
    // line (376) instead and spans 322 to 376.
    h.click(100, 385);
    h.step(2);
    EXPECT_EQ(h.store().open_selects.at("share"), scene.r->get_id());
    EXPECT_EQ(h.pixel(190, 330), list_colour);
    EXPECT_EQ(h.pixel(190, 370), list_colour);
    EXPECT_NE(h.pixel(190, 318), list_colour);
    h.screenshot("select_box_upward.png");
    // The upper row is A: choosing it from the raised list works like any other.
    h.click(100, 322 + 9);
    h.step(2);
    EXPECT_EQ(scene.picked_r, std::vector<unsigned>{1});
    EXPECT_EQ(h.store().open_selects.at("share"), "");
}

TEST(SelectBoxScreen, AnOwnersWriteShowsAsTheLabelAtTheNextFrame) {
    Harness h;
    SelectScene scene;
    h.set_root([&](kiv::gui::MOD mod) { return scene.build(mod); }, 500, 400);
    h.step(2);
    // P (top) shows B and R (bottom, from y 370) shows A, in boxes of one size and colour.
    const auto p_looks_like_r = [&] {
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (h.pixel(x, y) != h.pixel(x, 370 + y)) return false;
            }
        }
        return true;
    };
    EXPECT_FALSE(p_looks_like_r());
    *scene.p->get_state() = {1, "A"};
    h.step(2);
    EXPECT_TRUE(p_looks_like_r());
    EXPECT_TRUE(scene.picked_p.empty());
}

TEST(SelectIconScreen, OpensItsListUnderTheIconAndSharesTheGroup) {
    Harness h;
    SelectScene scene;
    h.set_root([&](kiv::gui::MOD mod) { return scene.build(mod); }, 500, 400);
    h.step(2);
    std::string& open = h.store().open_selects.at("share");
    // The icon lies at x 234..266; its list starts 32 below its top, 3 rows of 18.
    h.click(250, 16);
    h.step(2);
    EXPECT_EQ(open, scene.s->get_id());
    EXPECT_EQ(h.pixel(345, 40), list_colour);
    EXPECT_EQ(h.pixel(345, 84), list_colour);
    EXPECT_NE(h.pixel(345, 88), list_colour);
    h.screenshot("select_icon_open.png");
    // A second click closes it.
    h.click(250, 16);
    h.step(1);
    EXPECT_EQ(open, "");
    // Opening a select box of the same group closes the icon's list.
    h.click(250, 16);
    h.step(1);
    h.click(100, 15);
    h.step(2);
    EXPECT_EQ(open, scene.p->get_id());
    EXPECT_NE(h.pixel(345, 40), list_colour);
    // Choosing B from the icon's list: closed, selection (2, B), called once with 2.
    h.click(250, 16);
    h.step(1);
    h.click(300, 32 + 18 + 9);
    h.step(2);
    EXPECT_EQ(open, "");
    EXPECT_EQ(scene.picked_s, std::vector<unsigned>{2});
    EXPECT_EQ(*scene.s->get_state(), (std::pair<unsigned, std::string>{2, "B"}));
}

TEST(SelectBoxScreen, RefusesABoxNoTallerThanItsText) {
    Harness h;
    std::ostringstream out;
    auto* old = std::cout.rdbuf(out.rdbuf());
    try {
        SelectBoxComponent(h.mod(), 200, 18, 255, 255, 255, 255, box::TOP_LEFT, 18, 0, 0, 0, 0, 200,
                           0, 255, "share", options, {0, ""}, [](unsigned) {});
        ADD_FAILURE() << "built a select box 18 high for 18-pixel text";
    } catch (const kiv::assert::Error& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "[CHECK BOOLEAN] FALSE: [SELECT BOX] box_height <= text_c_size"),
                  std::string::npos);
    }
    std::cout.rdbuf(old);
    EXPECT_NE(out.str().find("[SELECT BOX] box_height <= text_c_size"), std::string::npos);
}
