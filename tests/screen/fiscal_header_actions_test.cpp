// The three fiscal-year actions of the main header, without a network: the batch status as the
// store holds it, the compile dialog, the bulk-update lock and the new-fiscal-year action's look.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/molecules/compile/bulk_update_header_action_component.hpp"
#include "gui/components/molecules/compile/compile_header_action_component.hpp"
#include "gui/components/molecules/compile/renewal_header_action_component.hpp"
#include "harness.hpp"
#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"
#include "widgets_input.hpp"

using kiv::screen::click_in;
using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

// The header's right group: lock, compile, new fiscal year, 50 x 50 each, from x = 0.
struct HeaderGroup {
    std::shared_ptr<BulkUpdateHeaderActionComponent> lock;
    std::shared_ptr<CompileHeaderActionComponent> compile;
    std::shared_ptr<RenewalHeaderActionComponent> renewal;
    std::vector<std::shared_ptr<RectComponent>> cells;
};

constexpr int lock_x = 25, compile_x = 75, renewal_x = 125, cell_y = 25;
// The compile dialog: "実行" and "取消" at the button row, the "締" box in the middle band.
constexpr int run_x = 96, cancel_x = 288, buttons_y = 264, closing_x = 228, closing_y = 180;
// The confirmation dialog's "実行".
constexpr int confirm_x = 96;

void build(Harness& h, HeaderGroup& group) {
    h.set_root(
        [&group](kiv::gui::MOD mod) {
            group.lock = std::make_shared<BulkUpdateHeaderActionComponent>(
                mod, 50, 50, 80, 80, 80, 255, 37, 37, 80, 80, 80, 255, kiv::gui::box::CENTER);
            group.compile = std::make_shared<CompileHeaderActionComponent>(
                mod, 50, 50, 80, 80, 80, 255, 37, 37, 80, 80, 80, 255, kiv::gui::box::CENTER);
            group.renewal = std::make_shared<RenewalHeaderActionComponent>(
                mod, 50, 50, 80, 80, 80, 255, 37, 37, 80, 80, 80, 255, kiv::gui::box::CENTER);
            for (int i = 0; i < 3; ++i)
                group.cells.push_back(
                    std::make_shared<RectComponent>(mod, i * 50, 0, 50, 50, 80, 80, 80, 255));
            return ChildGenerator(Scene(mod, [&group](Scene& s) {
                Component* actions[] = {group.lock.get(), group.compile.get(), group.renewal.get()};
                for (int i = 0; i < 3; ++i) {
                    s.append_child(group.cells[i].get());
                    group.cells[i]->append_child(actions[i]);
                }
            }));
        },
        200, 80);
    h.step(3);
}

bool is_open(Harness& h, const std::string& id) {
    return h.store().windows.at(id);
}

std::vector<std::string> messages(Harness& h) {
    std::vector<std::string> texts;
    for (const auto& m : h.store().messages_snapshot()) texts.push_back(m.text);
    return texts;
}

// The brightest pixel of the compile icon's top bar (left of the badge, above the label): a
// point of its glyph, tinted by the action.
Rgba compile_tint(Harness& h) {
    Rgba best{};
    int best_sum = -1;
    for (int y = 5; y < 16; ++y)
        for (int x = 52; x < 74; ++x) {
            const Rgba p = h.pixel(x, y);
            if (p.r + p.g + p.b > best_sum) best = p, best_sum = p.r + p.g + p.b;
        }
    return best;
}

}  // namespace

TEST(FiscalHeaderActions, StartLockedAndDisconnectedWithNothingClickable) {
    Harness h;
    HeaderGroup group;
    build(h, group);
    h.screenshot("fiscal_header_start.png");
    EXPECT_TRUE(h.store().locked);
    EXPECT_EQ(h.store().get_batch_status(), 1);
    // not connected: the compile icon keeps its white glyph
    const Rgba glyph = compile_tint(h);
    EXPECT_EQ(glyph.r, glyph.g);
    EXPECT_EQ(glyph.g, glyph.b);

    h.click(compile_x, cell_y);
    h.click(renewal_x, cell_y);
    EXPECT_FALSE(is_open(h, group.compile->get_dialog().get_id()));
    EXPECT_FALSE(is_open(h, group.renewal->get_dialog_id()));
}

TEST(FiscalHeaderActions, ReadyOpensTheCompileDialogWaitingCannotBeClicked) {
    Harness h;
    HeaderGroup group;
    build(h, group);
    const std::string dialog = group.compile->get_dialog().get_id();

    h.store().set_batch(3, "waiting");
    h.step(2);
    h.screenshot("fiscal_header_waiting.png");
    const Rgba red = compile_tint(h);
    EXPECT_GT(red.r, red.g + 60);
    h.click(compile_x, cell_y);
    EXPECT_FALSE(is_open(h, dialog));

    h.store().set_batch(7, "ready");
    h.step(2);
    h.screenshot("fiscal_header_ready.png");
    const Rgba green = compile_tint(h);
    EXPECT_GT(green.g, green.r + 40);
    h.click(compile_x, cell_y);
    EXPECT_TRUE(is_open(h, dialog));
    h.step(3);
    ASSERT_NE(h.sdl_window(dialog), nullptr);
    h.screenshot(dialog, "fiscal_compile_dialog.png");

    // 2 to 6 keep the last tint and are not clickable
    click_in(h, dialog, cancel_x, buttons_y);
    EXPECT_FALSE(is_open(h, dialog));
    h.store().set_batch(2, "");
    h.step(2);
    // the green tint stays (the connected badge's dimming box is gone)
    const Rgba kept = compile_tint(h);
    EXPECT_GT(kept.g, kept.r + 60);
    h.click(compile_x, cell_y);
    EXPECT_FALSE(is_open(h, dialog));
}

TEST(FiscalHeaderActions, CompileDialogKeepsTheClosingBoxAndRefusesWhileBusy) {
    Harness h;
    HeaderGroup group;
    build(h, group);
    const auto& compile_dialog = group.compile->get_dialog();
    const std::string dialog = compile_dialog.get_id();
    h.store().set_batch(7, "");
    h.step(2);

    h.click(compile_x, cell_y);
    h.step(2);
    click_in(h, dialog, closing_x, closing_y);
    EXPECT_TRUE(*compile_dialog.get_closed_off());
    h.step(2);
    h.screenshot(dialog, "fiscal_compile_dialog_closed_off.png");
    click_in(h, dialog, cancel_x, buttons_y);
    EXPECT_FALSE(is_open(h, dialog));
    EXPECT_TRUE(*compile_dialog.get_closed_off());  // kept for the next opening

    // another request in flight: "実行" closes the dialog and says so
    h.mod().io_loop->busy->store(true);
    h.click(compile_x, cell_y);
    h.step(2);
    click_in(h, dialog, run_x, buttons_y);
    EXPECT_FALSE(is_open(h, dialog));
    EXPECT_EQ(messages(h), std::vector<std::string>{"[COMPILE] Now IO Busy"});
    h.mod().io_loop->busy->store(false);
}

TEST(FiscalHeaderActions, ConfirmedLockToggleUnlocksTheNewFiscalYear) {
    Harness h;
    HeaderGroup group;
    build(h, group);
    const std::string lock_dialog = group.lock->get_dialog_id();

    h.click(lock_x, cell_y);
    ASSERT_TRUE(is_open(h, lock_dialog));
    h.step(2);
    h.screenshot(lock_dialog, "fiscal_lock_dialog.png");
    click_in(h, lock_dialog, confirm_x + 192, buttons_y);  // 取消
    EXPECT_TRUE(h.store().locked);

    h.click(lock_x, cell_y);
    h.step(2);
    click_in(h, lock_dialog, confirm_x, buttons_y);
    EXPECT_FALSE(h.store().locked);
    h.step(2);
    h.screenshot("fiscal_header_unlocked.png");

    // unlocked: the new fiscal year asks its question
    const std::string renewal_dialog = group.renewal->get_dialog_id();
    h.click(renewal_x, cell_y);
    EXPECT_TRUE(is_open(h, renewal_dialog));
    h.step(2);
    h.screenshot(renewal_dialog, "fiscal_renewal_dialog.png");
    click_in(h, renewal_dialog, confirm_x + 192, buttons_y);

    // a renewal under way or failed locks it in every header, as the lock does
    for (auto state : {Store::Renewal::UNDER_WAY, Store::Renewal::FAILED}) {
        h.store().renewal = state;
        h.step(2);
        h.click(renewal_x, cell_y);
        EXPECT_FALSE(is_open(h, renewal_dialog));
    }
    h.store().renewal = Store::Renewal::IDLE;
    h.step(2);
    h.click(renewal_x, cell_y);
    EXPECT_TRUE(is_open(h, renewal_dialog));
}

TEST(FiscalHeaderActions, NewFiscalYearRefusesEarlyBusyAndLockedRunsInThatOrder) {
    Harness h;
    RenewalHeaderActionComponent::Renewal renewal{Timer(), h.mod()};
    h.store().locked = true;
    h.mod().io_loop->busy->store(true);
    renewal();  // within 500 ms of its creation
    std::this_thread::sleep_for(std::chrono::milliseconds(510));
    renewal();
    h.mod().io_loop->busy->store(false);
    renewal();
    EXPECT_EQ(messages(h), (std::vector<std::string>{"[RENEWAL YEAR] Too Many Request",
                                                     "[RENEWAL YEAR] Now IO Busy",
                                                     "[RENEWAL YEAR] Buld updates are locked"}));
    EXPECT_EQ(h.store().renewal, Store::Renewal::IDLE);
    EXPECT_FALSE(h.mod().io_loop->io_busy());
}
