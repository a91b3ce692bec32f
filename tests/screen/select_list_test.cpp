#include <gtest/gtest.h>

#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/molecules/select/select_component.hpp"
#include "harness.hpp"

namespace {

using kiv::screen::Rgba;

// An anchor rectangle with an open list under it, and a later sibling that the list
// must cover although it is attached after it.
class AnchoredList : public Component {
  public:
    AnchoredList(kiv::gui::MOD mod, int anchor_y, unsigned list_h)
        : Component(mod, false),
          anchor(std::make_shared<RectComponent>(mod, 100, anchor_y, 200, 30, 0, 0, 255, 255)),
          list(std::make_shared<SelectComponent>(mod, 0, 30, 200, list_h, 0, 200, 0, 255)),
          sibling(std::make_shared<RectComponent>(mod, 0, 0, 400, 600, 90, 90, 90, 60)) {}
    void configure() override {
        append_child(anchor.get());
        anchor->append_child(list.get());
        append_child(sibling.get());
    }

  private:
    std::shared_ptr<RectComponent> anchor;
    std::shared_ptr<SelectComponent> list;
    std::shared_ptr<RectComponent> sibling;
};

}  // namespace

TEST(SelectListScreen, OpensDownwardWhereItFitsAndUpwardAtTheBottom) {
    kiv::screen::Harness h;
    const Rgba list{0, 200, 0, 255};
    struct Case {
        int anchor_y;
        int inside_y;   // a row inside the list
        int outside_y;  // where the list would be had it opened the other way
    };
    // Window 600 high: a 100-high list under an anchor at 500 (bottom 630) must open upward.
    for (const Case c : {Case{100, 180, 50}, Case{500, 450, 560}}) {
        h.set_root(
            [&](kiv::gui::MOD mod) { return ChildGenerator(AnchoredList(mod, c.anchor_y, 100)); },
            400, 600, {40, 40, 40, 255});
        h.step(2);
        EXPECT_EQ(h.pixel(150, c.inside_y), list) << c.anchor_y;
        EXPECT_NE(h.pixel(150, c.outside_y), list) << c.anchor_y;
        h.screenshot("select_list_" + std::to_string(c.anchor_y) + ".png");
    }
}
