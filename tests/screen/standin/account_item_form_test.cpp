// Saving an account item from the entry form, against the stand-in service.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/organisms/account_item/account_item_form_component.hpp"
#include "harness.hpp"
#include "operation_body.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "utils/json.hpp"
#include "web/io_loop/io_loop.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

// The form in the 344-pixel body under the window's 40-pixel header: its 341-wide column
// at x 85..426, rows 68 apart and 5 into their pitch, each input line the lower 29 pixels.
constexpr int FIELD_X = 200;
int input_y(int row) {
    return 40 + 68 * row + 5 + 29 + 14;
}
// The confirmation dialog's "実行".
constexpr int EXEC_X = 96, EXEC_Y = 264;

struct FormScreen : ::testing::Test {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;
    std::shared_ptr<BoxComponent> body;
    std::shared_ptr<AccountItemFormComponent> form;
    std::string year;

    void SetUp() override {
        control.clear_requests();
        year = std::to_string(h.store().year.load());
        h.set_root(
            [this](kiv::gui::MOD mod) {
                body = transparent_body(mod);
                form = std::make_shared<AccountItemFormComponent>(mod);
                return ChildGenerator(Scene(mod, [this](Scene& s) {
                    s.append_child(body.get());
                    body->append_child(form.get());
                }));
            },
            512, 384);
        h.step(3);
    }
    void type_into(int row, const std::string& text, int erase = 0) {
        h.click(FIELD_X, input_y(row));
        for (int i = 0; i < erase; ++i) {  // one key per frame
            h.key(SDLK_BACKSPACE);
            h.step();
        }
        h.text(text);
        h.step(3);
    }
    void choose_expense() {
        h.click(FIELD_X, input_y(3));
        h.step(2);
        // The list opens above the select box (no room below), one 22-pixel line per
        // category, 収益 first: 費用 is the second line.
        h.click(FIELD_X, input_y(3) - 14 - 5 * 22 + 22 + 11);
        h.step(2);
    }
    // "保存" (reached with the wheel), then "実行" in the dialog.
    void save() {
        for (int i = 0; i < 6; ++i) {
            h.wheel(256, 200, 0, -1);
            h.step();
        }
        h.step(3);
        const auto before = h.windows();
        h.click(256, 40 + 5 * 68 + 5 - 64 + 29);
        h.step(3);
        std::string dialog;
        for (const auto& window : h.windows())
            if (std::find(before.begin(), before.end(), window) == before.end()) dialog = window;
        ASSERT_FALSE(dialog.empty());
        kiv::screen::click_in(h, dialog, EXEC_X, EXEC_Y);
        for (int i = 0; i < 6; ++i) {
            h.wheel(256, 200, 0, 1);
            h.step();
        }
        h.step(2);
    }
    void wait_idle() {
        ASSERT_TRUE(kiv::screen::step_until(
            h, [&] { return !h.mod().io_loop->io_busy(); }, 500));
        h.step(3);
    }
    std::vector<Json::Value> posts() {
        std::vector<Json::Value> found;
        for (const auto& entry : control.requests())
            if (entry["kind"].asString() == "http" && entry["method"].asString() == "POST" &&
                entry["path"].asString() == "/account_items/json")
                found.push_back(entry);
        return found;
    }
    std::vector<std::string> messages() {
        std::vector<std::string> texts;
        for (const auto& message : h.store().messages_snapshot()) texts.push_back(message.text);
        return texts;
    }
};

}  // namespace

TEST_F(FormScreen, SavesTheTypedItemAndStartsAgainAfterA200) {
    const std::string revision = h.store().version("account_items");
    type_into(1, "601");
    type_into(2, "雑費");
    choose_expense();
    type_into(4, "#a0b0c0", 7);
    h.screenshot("account_item_form_typed.png");
    std::this_thread::sleep_for(std::chrono::milliseconds(520));
    save();
    wait_idle();
    ASSERT_EQ(posts().size(), 1u);
    const Json::Value body = kiv::utils::parse_json(posts()[0]["body"].asString());
    EXPECT_EQ(body["id"].asUInt(), 0u);
    EXPECT_EQ(body["year"].asString(), year);
    EXPECT_EQ(body["code"].asUInt(), 601u);
    EXPECT_EQ(body["name"].asString(), "雑費");
    EXPECT_EQ(body["category"].asUInt(), 2u);
    EXPECT_EQ(body["color"].asString(), "#a0b0c0");
    EXPECT_NE(h.store().version("account_items"), revision);
    EXPECT_TRUE(messages().empty());
    h.screenshot("account_item_form_saved.png");
    // Back to the starting values: saving again finds no code.
    std::this_thread::sleep_for(std::chrono::milliseconds(520));
    save();
    EXPECT_EQ(messages(), std::vector<std::string>{"[POST ACCOUNT ITEM] Invalid Input Data Type"});
    EXPECT_EQ(posts().size(), 1u);
}

TEST_F(FormScreen, FailedSaveKeepsWhatWasTypedAndASaveInFlightRefusesTheNext) {
    type_into(1, "602");
    type_into(2, "雑損");
    choose_expense();
    std::this_thread::sleep_for(std::chrono::milliseconds(520));
    Json::Value fail(Json::objectValue);
    fail["status"] = 500;
    control.next("/account_items/json", fail, "POST");
    const std::string revision = h.store().version("account_items");
    save();
    wait_idle();
    EXPECT_EQ(messages(), std::vector<std::string>{"HTTP STATUS CODE: 500"});
    EXPECT_EQ(h.store().version("account_items"), revision);
    h.screenshot("account_item_form_failed.png");

    // The typed values are still there: the next save sends them. While it is in flight
    // (the service holds its answer until let go), a further save is refused as too soon.
    std::this_thread::sleep_for(std::chrono::milliseconds(520));
    Json::Value held(Json::objectValue);
    held["delay"] = true;
    control.next("/account_items/json", held, "POST");
    save();
    ASSERT_TRUE(h.mod().io_loop->io_busy());
    save();
    EXPECT_EQ(messages().back(), "[POST ACCOUNT ITEM] Too Many Request");
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return control.held().open == 1; }, 500));
    EXPECT_EQ(control.release(), 1u);
    wait_idle();
    ASSERT_EQ(posts().size(), 2u);
    const Json::Value body = kiv::utils::parse_json(posts()[1]["body"].asString());
    EXPECT_EQ(body["code"].asUInt(), 602u);
    EXPECT_EQ(body["name"].asString(), "雑損");
}
