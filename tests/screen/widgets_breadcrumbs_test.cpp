// Breadcrumb chips "> key ": wrapped within their width, reporting their key when clicked.
#include <gtest/gtest.h>

#include <memory>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumbs_list_component.hpp"
#include "harness.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

TEST(Breadcrumbs, ChipsWrapWithinTheirWidthAndReportTheirKey) {
    Harness h;
    std::shared_ptr<BoxComponent> area;
    std::shared_ptr<CaptureComponent> form_capture;
    std::shared_ptr<BreadcrumbsListComponent> list;
    std::vector<std::string> removed;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            // "> abcdefghijk " measures 14 x 9 = 126 at size 18; "> 売上高 " 81.
            list = std::make_shared<BreadcrumbsListComponent>(
                mod, 300, 0, 90, 160, 255, 18, 255, 255, 255,
                std::list<std::string>{"abcdefghijk", "lmnopqrstuv", "売上高", "wxyzabcdefg"},
                "削除", [&](std::string key) { removed.push_back(key); });
            // Inside a captured form, as the filters put them: still drawn live.
            area = std::make_shared<BoxComponent>(mod, 300, 100, 70, 70, 70, 255,
                                                  kiv::gui::box::TOP_LEFT);
            form_capture = std::make_shared<CaptureComponent>(mod);
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                s.append_child(area.get());
                area->append_child(form_capture.get());
                form_capture->append_child(list.get());
            }));
        },
        400, 200);
    // the pointer away from the chips (a test before may have left it anywhere)
    h.step();
    h.mouse_move(395, 195);
    h.step(4);
    EXPECT_EQ(list->size(), 4u);
    // (0, 0) and (126, 0); 252 + 126 > 300 wraps: (0, 24); then 81 + 81 <= 300: (81, 24).
    const Rgba chip{0, 90, 160, 255};
    for (const auto& [x, y] : {std::pair{0, 0}, {126, 0}, {0, 24}, {81, 24}})
        EXPECT_EQ(h.pixel(x, y), chip) << x << "," << y;
    EXPECT_EQ(h.pixel(253, 5), (Rgba{70, 70, 70, 255}));  // the first row ends at 252
    EXPECT_EQ(h.pixel(81 + 126, 30), (Rgba{70, 70, 70, 255}));

    // Pointing at a chip shows "削除" below it.
    h.mouse_move(140, 10);
    kiv::screen::step_until(h, [&] { return h.pixel(130, 26) == Rgba{200, 200, 200, 255}; });
    EXPECT_EQ(h.pixel(130, 26), (Rgba{200, 200, 200, 255}));
    h.screenshot("widgets_breadcrumbs.png");

    h.click(140, 10);
    h.click(40, 30);
    h.click(290, 30);  // beside the chips: nothing
    EXPECT_EQ(removed, (std::vector<std::string>{"lmnopqrstuv", "売上高"}));
}

TEST(Breadcrumbs, NoKeysNoChips) {
    Harness h;
    std::shared_ptr<BreadcrumbsListComponent> list;
    h.set_root([&](kiv::gui::MOD mod) {
        list = std::make_shared<BreadcrumbsListComponent>(mod, 300, 0, 90, 160, 255, 18, 255, 255,
                                                          255, std::list<std::string>{}, "削除",
                                                          [](std::string) {});
        return ChildGenerator(Scene(mod, [&](Scene& s) { s.append_child(list.get()); }));
    });
    h.step(2);
    EXPECT_EQ(list->size(), 0u);
    EXPECT_EQ(h.pixel(1, 1), (Rgba{40, 40, 40, 255}));
}
