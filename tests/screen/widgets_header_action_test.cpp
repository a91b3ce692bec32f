// A header bar of icon items with tooltips at both ends.
#include <gtest/gtest.h>

#include <memory>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/molecules/header_action/header_action_component.hpp"
#include "gui/components/molecules/item/hover_item_component.hpp"
#include "harness.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

// A clickable icon in a 50 x 50 cell, 36 x 36 in a coloured square, with a tooltip below.
ChildGenerator icon_item(kiv::gui::MOD mod, const std::string& file, const std::string& tip,
                         Rgba square, std::vector<std::string>& clicked) {
    // A 40 x 40 coloured square centred in its cell, with the 36 x 36 image centred inside it.
    // This leaves the 5- and 2-pixel margins the test samples.
    BoxImageComponent icon(mod, 40, 40, square.r, square.g, square.b, 255, kiv::gui::box::CENTER,
                           36, 36, square.r, square.g, square.b, 255, kiv::gui::box::CENTER, file);
    // Records the file name, so the test can tell which icon was clicked.
    ClickComponent click(mod, [&clicked, file] { clicked.push_back(file); });
    // The generator builds the icon's node first, then appends the click to it, so the click lives
    // inside the icon's own node.
    struct Icon {
        BoxImageComponent icon;
        ClickComponent click;
        std::weak_ptr<kiv::gui::DOM> operator()() {
            auto node = icon();
            icon.append(&click);
            return node;
        }
    };
    // Icon keeps its own copies of the two locals, so the item outlives this function.
    ChildGenerator item = Icon{icon, click};
    // Text size 18 on a light grey box, placed below the item.
    HoverItemComponent hover(mod, tip, 18, 200, 200, 200, 255, 0, 0, 0, kiv::gui::hover::BELOW,
                             item);
    // Captures the hover item by value; mutable lets the lambda call it on its own copy.
    return [hover]() mutable { return hover(); };
}

}  // namespace

TEST(HeaderAction, LinesUpItemsAtBothEndsWithTooltips) {
    Harness h;
    std::shared_ptr<BoxComponent> top;
    std::shared_ptr<HeaderActionComponent> header;
    std::vector<std::string> clicked;
    const Rgba red{200, 60, 60, 255}, green{60, 160, 60, 255}, blue{60, 60, 200, 255};
    h.set_root([&](kiv::gui::MOD mod) {
        std::list<ChildGenerator> right{icon_item(mod, "close.png", "閉じる", red, clicked),
                                        icon_item(mod, "shutdown.png", "終了", red, clicked)};
        std::list<ChildGenerator> left{
            icon_item(mod, "account_item.png", "勘定科目", green, clicked),
            icon_item(mod, "journal.png", "仕訳", blue, clicked),
            icon_item(mod, "csv.png", "CSV出力", green, clicked)};
        top = std::make_shared<BoxComponent>(mod, 1024, 50, kiv::gui::box::TOP_LEFT);
        // A 1024 x 50 bar in grey 80 with 50 x 50 cells; right items are passed before left ones.
        header = std::make_shared<HeaderActionComponent>(mod, 1024, 50, 80, 80, 80, 255, 50, 50,
                                                         right, left);
        return ChildGenerator(Scene(mod, [&](Scene& s) {
            s.append_child(top.get());
            top->append_child(header.get());
        }));
    });
    h.step(3);
    const Rgba bar{80, 80, 80, 255};
    // Right items from x 924 (two cells of 50), left items from 0 (three cells); the
    // 40 x 40 squares sit 5 inside their cells, the icons 2 inside the squares.
    EXPECT_EQ(h.pixel(924 + 5, 5), red);
    EXPECT_EQ(h.pixel(974 + 5, 5), red);
    // x 926 lies in the cell's margin, left of the square at 929, so it shows the bar.
    EXPECT_EQ(h.pixel(924 + 2, 25), bar);
    EXPECT_EQ(h.pixel(0 + 5, 5), green);
    EXPECT_EQ(h.pixel(50 + 5, 5), blue);
    EXPECT_EQ(h.pixel(100 + 5, 5), green);
    // No fourth left item, so the cell from 150 shows bare bar.
    EXPECT_EQ(h.pixel(150 + 6, 25), bar);
    EXPECT_EQ(h.pixel(500, 25), bar);
    // y 55 lies below the 50-high bar, on the window background.
    EXPECT_EQ(h.pixel(500, 55), (Rgba{40, 40, 40, 255}));

    // Pointing at the second left icon shows its tooltip below it, at its left edge.
    h.mouse_move(75, 25);
    // The tooltip may take frames to appear, so stepping continues until its pixel changes.
    kiv::screen::step_until(h, [&] { return h.pixel(55, 55) != Rgba{40, 40, 40, 255}; });
    EXPECT_EQ(h.pixel(55, 55), (Rgba{200, 200, 200, 255}));
    EXPECT_EQ(h.pixel(5, 55), (Rgba{40, 40, 40, 255}));
    h.screenshot("widgets_header_action.png");

    // x 999 falls in the second right cell (974..1024), the shutdown icon; (60, 20) falls in the
    // second left cell, the journal icon.
    h.click(999, 25);
    h.click(60, 20);
    EXPECT_EQ(clicked, (std::vector<std::string>{"shutdown.png", "journal.png"}));
}
