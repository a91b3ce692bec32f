// Boxes, texts, boxes with text, clicks and tables on a real (headless) frame loop.
#include <gtest/gtest.h>

#include <sstream>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/text/text_component.hpp"
#include "gui/theme.hpp"
#include "harness.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;
namespace box = kiv::gui::box;

namespace {
const std::string japanese = "勘定科目の一覧を表示します。仕訳を入力してください。";
}

TEST(BoxAtom, NineAnchorsPlaceBoxesOfOddSizes) {
    Harness h;
    std::vector<std::shared_ptr<BoxComponent>> boxes;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            auto parent = std::make_shared<BoxComponent>(mod, 301, 201, 80, 80, 80, 255, box::CENTER);
            for (int pos = 0; pos < 9; ++pos) {
                boxes.push_back(std::make_shared<BoxComponent>(mod, 51, 31, 200, 40 + 20 * pos, 40,
                                                               255, static_cast<box::POS>(pos)));
            }
            return ChildGenerator(Scene(mod, [parent, boxes](Scene& s) {
                s.append_child(parent.get());
                for (const auto& b : boxes) parent->append_child(b.get());
            }));
        },
        401, 301);
    h.step(2);
    // the parent lies at (50, 50) in a 401 x 301 window
    const int left = 50, top = 50;
    const int xs[] = {0, 150 - 25, 250}, ys[] = {0, 100 - 15, 170};
    for (int pos = 0; pos < 9; ++pos) {
        const auto* v = boxes[pos]->get_view();
        EXPECT_EQ(v->x, left + xs[pos % 3]) << pos;
        EXPECT_EQ(v->y, top + ys[pos / 3]) << pos;
        EXPECT_EQ(h.pixel(v->x + 25, v->y + 15), (Rgba{200, std::uint8_t(40 + 20 * pos), 40, 255}))
            << pos;
    }
    h.screenshot("atoms_box_anchors.png");
}
