// The fiscal-year operations end to end against the stand-in service: compile from the header,
// the batch log's 3 then 7, and the closed-period picker taking the new period by itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/atoms/window/window_component.hpp"
#include "gui/components/atoms/window_bg_layer/window_bg_layer_component.hpp"
#include "gui/components/molecules/compile/compile_header_action_component.hpp"
#include "gui/components/organisms/financial_statement/journal_closed_picker_component.hpp"
#include "harness.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "utils/json.hpp"
#include "widgets_input.hpp"

using kiv::screen::click_in;
using kiv::screen::Harness;
using kiv::screen::HarnessOptions;
using kiv::screen::Scene;
using kiv::screen::step_until;

namespace {

// The compile dialog's "締" box and "実行".
constexpr int closing_x = 228, closing_y = 180, run_x = 96, buttons_y = 264;

struct FiscalScene {
    // false while "another page" is shown: this header is then not configured at all
    bool header_shown = true;
    kiv::gui::journal_closed::OPERATION mode = kiv::gui::journal_closed::JOURNAL_CLOSED;
    std::shared_ptr<RectComponent> cell;
    std::shared_ptr<CompileHeaderActionComponent> compile;
    // the picker's own window, as the ledger's operation window holds it
    std::shared_ptr<WindowComponent> picker_window;
    std::shared_ptr<WindowBgLayerComponent> picker_layer;
    std::shared_ptr<JournalClosedPickerComponent> picker;
};

std::vector<std::string> messages(Harness& h) {
    std::vector<std::string> texts;
    for (const auto& m : h.store().messages_snapshot()) texts.push_back(m.text);
    return texts;
}

}  // namespace

TEST(StandinFiscal, CompileFromTheHeaderAndThePickerTakesTheNewPeriodAcrossAPageChange) {
    kiv::test::StandinProcess standin(KIV_STANDIN_PATH);
    HarnessOptions options;
    options.network = true;
    Harness h(options);
    kiv::test::StandinControl control;
    // the data service hands out a cookie with the periods: it must not reach the batch service
    Json::Value with_cookie;
    with_cookie["cookies"]["data_session"] = "only-for-5555";
    control.next("/journal_closed/json", with_cookie);

    FiscalScene scene;
    h.set_root(
        [&scene](kiv::gui::MOD mod) {
            scene.cell = std::make_shared<RectComponent>(mod, 0, 0, 50, 50, 80, 80, 80, 255);
            scene.compile = std::make_shared<CompileHeaderActionComponent>(
                mod, 50, 50, 80, 80, 80, 255, 37, 37, 80, 80, 80, 255, kiv::gui::box::CENTER);
            scene.picker_window = std::make_shared<WindowComponent>(mod, 512, 344, 40, 40, 40, 255);
            scene.picker_layer = std::make_shared<WindowBgLayerComponent>(mod);
            scene.picker = std::make_shared<JournalClosedPickerComponent>(mod, &scene.mode);
            return ChildGenerator(Scene(mod, [&scene](Scene& s) {
                if (scene.header_shown) {
                    s.append_child(scene.cell.get());
                    scene.cell->append_child(scene.compile.get());
                }
                s.append_child(scene.picker_window.get());
                scene.picker_window->append_child(scene.picker_layer.get());
                scene.picker_layer->append_child(scene.picker.get());
            }));
        },
        200, 80);

    // connected: the service greets with 7; the picker fetches the year's periods
    ASSERT_TRUE(step_until(
        h, [&] { return h.store().get_batch_status() == 7; }, 500));
    ASSERT_TRUE(step_until(
        h, [&] { return scene.picker->get_callback().is_current(); }, 500));
    h.step(3);
    const std::size_t before = scene.picker->size();
    h.screenshot("standin_fiscal_ready.png");
    const std::string picker_window = scene.picker_window->get_id();
    h.screenshot(picker_window, "standin_fiscal_periods_before.png");

    const std::string dialog = scene.compile->get_dialog().get_id();
    h.click(25, 25);
    ASSERT_TRUE(h.store().windows.at(dialog));
    h.step(3);
    click_in(h, dialog, closing_x, closing_y);
    click_in(h, dialog, run_x, buttons_y);
    EXPECT_FALSE(h.store().windows.at(dialog));

    ASSERT_TRUE(step_until(
        h, [&] { return h.store().get_batch_status() == 3; }, 500));
    h.step(2);
    h.screenshot("standin_fiscal_waiting.png");
    // the user goes to another page before the run ends
    scene.header_shown = false;
    ASSERT_TRUE(step_until(
        h, [&] { return h.store().get_batch_status() == 7; }, 1000));
    scene.header_shown = true;
    ASSERT_TRUE(step_until(
        h, [&] { return scene.picker->size() == before + 1; }, 1000));
    h.step(3);
    h.screenshot("standin_fiscal_new_period.png");
    h.screenshot(picker_window, "standin_fiscal_periods_after.png");
    EXPECT_TRUE(messages(h).empty()) << messages(h).front();

    Json::Value compiles(Json::arrayValue);
    for (const auto& entry : control.requests())
        if (entry["path"].asString() == "/batchtes/compile") compiles.append(entry);
    ASSERT_EQ(compiles.size(), 1u);
    Json::Value expected(Json::objectValue);
    expected["user"] = "user";
    expected["year"] = Json::UInt(static_cast<std::uint32_t>(h.store().year.load()));
    expected["closed_off"] = true;
    EXPECT_EQ(kiv::utils::parse_json(compiles[0]["body"].asString()).toStyledString(),
              expected.toStyledString());
    EXPECT_EQ(compiles[0]["cookies"].size(), 0u);
}
