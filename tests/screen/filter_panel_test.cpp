// The filter panel's chips follow its keys: they are built again when the keys change, also
// when a removal and an addition leave their count as it was.
#include "gui/components/molecules/filter/filter_panel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/molecules/filter/filter_rows.hpp"
#include "harness.hpp"

using kiv::screen::Harness;
using kiv::screen::Scene;

namespace {

// One row of 68 above the chips, which start at the top of the lower half (y 68).
constexpr int CHIP_X = 20, CHIP_Y = 68 + 12;

struct PanelScene : ::testing::Test {
    Harness h;
    FilterPanel::Keys keys = FilterPanel::new_keys();
    std::shared_ptr<FilterPanel> panel;
    std::vector<std::string> removed;

    void SetUp() override {
        h.set_root(
            [this](kiv::gui::MOD mod) {
                panel = std::make_shared<FilterPanel>(
                    mod, keys,
                    std::list<ChildGenerator>{
                        kiv::gui::filter_row::text(mod, "名目", [](std::string) {})},
                    [this](std::string key) { removed.push_back(key); });
                return ChildGenerator(Scene(mod, [this](Scene& s) { panel->attach(s); }));
            },
            341, 344);
        h.step(3);
    }
};

TEST_F(PanelScene, ChipsAreBuiltAgainWhenTheKeysChangeButNotTheirCount) {
    keys->push_back("name:電");
    h.step(3);
    keys->front() = "name:水";
    h.step(3);
    h.screenshot("filter_panel_chip_replaced.png");
    h.click(CHIP_X, CHIP_Y);
    EXPECT_EQ(removed, std::vector<std::string>{"name:水"});
    EXPECT_TRUE(panel->active_keys().empty());
}

}  // namespace
