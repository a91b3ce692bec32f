// Breadcrumb buttons of the pickers: wrapping into rows and the key of a clicked button.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumbs_btn_list_component.hpp"
#include "harness.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

TEST(BreadcrumbButtons, WrapWithinTheWidthAndReportTheirKey) {
    Harness h;
    std::shared_ptr<BreadcrumbsBtnListComponent> list;
    std::vector<unsigned> selected;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            list = std::make_shared<BreadcrumbsBtnListComponent>(
                mod, 200, 200, kiv::gui::box::TOP_LEFT, 20, 40, 40, 40, 255,
                ButtonListLook{0, 0, 200, 255, 18, 0, 0, 0, 3});
            std::vector<ListedButton> buttons;
            const std::pair<unsigned, std::string> items[] = {
                {11, "現金"}, {12, "売掛金"}, {5, "普通預金"}, {7, "abcdefgh"}};
            for (const auto& item : items)
                buttons.push_back(
                    {item, 230, 230, 160, [&](unsigned key) { selected.push_back(key); }});
            list->set_buttons(std::move(buttons));
            return ChildGenerator(Scene(mod, [&](Scene& s) { s.append_child(list.get()); }));
        },
        300, 200);
    h.step(2);
    // Outer widths: 2, 3 and 4 kanji give 54, 72 and 90 + 3 of margin; 8 letters 81 + 3.
    // Rows of 27: (0,0) (57,0) | (0,27): 132 + 93 > 200 | (93,27): 93 + 84 <= 200.
    EXPECT_EQ(list->size(), 4u);
    EXPECT_EQ(list->get_height(), 27u + 27 + 18);
    const Rgba margin{0, 0, 200, 255};
    for (const auto& [x, y] : {std::pair{0, 0}, {57, 0}, {0, 27}, {93, 27}})
        EXPECT_EQ(h.pixel(x, y), margin) << x << "," << y;
    EXPECT_EQ(h.pixel(132, 0), (Rgba{40, 40, 40, 255}));  // the first row ends at 132
    h.screenshot("widgets_breadcrumb_buttons.png");

    h.click(94, 28);  // margin of the fourth button
    h.click(10, 40);  // label of the third
    EXPECT_EQ(selected, (std::vector<unsigned>{7, 5}));
}
