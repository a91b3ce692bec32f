// Two account-item inputs sharing one picker, against the stand-in's demo account items.
#include <drogon/HttpAppFramework.h>
#include <drogon/HttpClient.h>
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/molecules/list/list_vertical_component.hpp"
#include "gui/components/organisms/account_item/account_item_input_component.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "harness.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "web/callback/format/pplx_insert_format_callback.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

// The inputs stand in rows of 40 at the top left, 300 x 30 each, their picker button the
// 22-pixel square at the right end (x 278..300); the name labels in rows of 40 at the top
// right (x 312..512).
constexpr int ICON_X = 289, NAME_X = 320;
int row_y(int row) {
    return 40 * row + 20;
}

struct PickerScene {
    std::shared_ptr<AccountItemPickerWindowComponent> picker;
    std::shared_ptr<BoxTextComponent> names[2];
    std::shared_ptr<AccountItemInputComponent> inputs[2];

    ChildGenerator build(kiv::gui::MOD mod) {
        picker = std::make_shared<AccountItemPickerWindowComponent>(mod);
        std::list<ChildGenerator> input_rows, name_rows;
        for (int i = 0; i < 2; ++i) {
            names[i] = std::make_shared<BoxTextComponent>(
                mod, 200, 30, 40, 40, 40, 255, kiv::gui::box::CENTER, false, "", 22, 255, 255, 255);
            inputs[i] = std::make_shared<AccountItemInputComponent>(
                mod, 300, 30, 255, 255, 255, 255, kiv::gui::box::CENTER, "", names[i]->get_text(),
                22, 0, 0, 0, picker->account_item_picker());
            input_rows.push_back([input = inputs[i]] { return (*input)(); });
            name_rows.push_back([name = names[i]] { return (*name)(); });
        }
        auto left = std::make_shared<BoxComponent>(mod, 300, 80, kiv::gui::box::TOP_LEFT);
        auto right = std::make_shared<BoxComponent>(mod, 200, 80, kiv::gui::box::TOP_RIGHT);
        auto input_list = std::make_shared<ListVerticalComponent>(mod, 40, 300, input_rows);
        auto name_list = std::make_shared<ListVerticalComponent>(mod, 40, 200, name_rows);
        return ChildGenerator(Scene(mod, [=, this](Scene& s) {
            s.append_child(left.get());
            left->append_child(input_list.get());
            s.append_child(right.get());
            right->append_child(name_list.get());
            s.append_child(picker.get());
        }));
    }
};

struct PickerScreen : ::testing::Test {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    PickerScene scene;

    void SetUp() override {
        h.set_root([this](kiv::gui::MOD mod) { return scene.build(mod); }, 512, 100);
        h.step(2);
    }
    bool open() const { return h.store().windows.at(scene.picker->get_id()); }
    // Opens the picker from an input and waits for the buttons of the demo year.
    void open_from(int input) {
        h.click(ICON_X, row_y(input));
        ASSERT_TRUE(open());
        ASSERT_TRUE(kiv::screen::step_until(
            h, [&] { return scene.picker->button_count() > 0 && !h.mod().io_loop->io_busy(); },
            400));
        h.step(3);
    }
};

// Adds account items of the fiscal year straight to the service.
void add_items(int count, int year) {
    auto client =
        drogon::HttpClient::newHttpClient("http://127.0.0.1:5555", drogon::app().getLoop());
    for (int i = 0; i < count; ++i) {
        Json::Value item(Json::objectValue);
        item["id"] = 0u;
        item["year"] = unsigned(year);
        item["code"] = 900u + unsigned(i);
        item["name"] = "雑勘定" + std::to_string(i);
        item["category"] = 2u;
        item["color"] = "#a0b0c0";
        auto request = drogon::HttpRequest::newHttpJsonRequest(item);
        request->setMethod(drogon::Post);
        request->setPath("/account_items/json");
        auto [result, response] = client->sendRequest(request, 10.0);
        ASSERT_EQ(result, drogon::ReqResult::Ok);
        ASSERT_EQ(response->statusCode(), drogon::k200OK);
    }
}

}  // namespace

TEST_F(PickerScreen, ChoiceGoesToTheInputThatOpenedThePickerLast) {
    EXPECT_FALSE(open());
    EXPECT_EQ(scene.picker->button_count(), 0u);
    open_from(0);
    const std::string window = scene.picker->get_id();
    h.screenshot(window, "account_item_picker_open.png");
    // The title bar is 24 high in the header colour; 現金 is the first button, at the top left
    // of the list, painted in its own colour #f6e3b4.
    EXPECT_EQ(h.pixel(window, 10, 10), (Rgba{80, 80, 80, 255}));
    EXPECT_TRUE(kiv::screen::button_face(h.pixel(window, 12, 24 + 14), Rgba{0xf6, 0xe3, 0xb4, 255}))
        << h.pixel(window, 12, 24 + 14);
    kiv::screen::click_in(h, window, 12, 24 + 14);
    EXPECT_FALSE(open());
    EXPECT_EQ(scene.inputs[0]->get_text()->text, "101");
    EXPECT_EQ(scene.names[0]->get_text()->text, "現金");
    EXPECT_EQ(scene.inputs[1]->get_text()->text, "");
    h.step(2);

    // Opened from the first input, the second input's button closes it; a second click opens
    // it for the second input, whose text a choice then replaces.
    scene.inputs[1]->get_text()->text = "999";
    h.click(ICON_X, row_y(0));
    h.step(2);
    EXPECT_TRUE(open());
    h.click(ICON_X, row_y(1));
    EXPECT_FALSE(open());
    h.step(2);
    h.click(ICON_X, row_y(1));
    EXPECT_TRUE(open());
    h.step(3);
    kiv::screen::click_in(h, window, 12, 24 + 14);
    EXPECT_EQ(scene.inputs[1]->get_text()->text, "101");
    EXPECT_EQ(scene.names[1]->get_text()->text, "現金");
    EXPECT_EQ(scene.inputs[0]->get_text()->text, "101");
    h.step(2);
    h.screenshot("account_item_inputs_chosen.png");

    // The close icon in the title bar closes without a choice.
    scene.inputs[1]->get_text()->text = "";
    h.click(ICON_X, row_y(1));
    h.step(3);
    kiv::screen::click_in(h, window, 384 - 12, 12);
    EXPECT_FALSE(open());
    EXPECT_EQ(scene.inputs[1]->get_text()->text, "");
}

TEST_F(PickerScreen, LongListScrollsByExactlyItsOverflow) {
    open_from(0);
    // The demo year's buttons fit below the title bar: no scrolling.
    const std::size_t demo = scene.picker->button_count();
    ASSERT_LE(scene.picker->get_list_height(), 264u);
    EXPECT_EQ(scene.picker->get_scroll_min_y(), 0);
    const std::string window = scene.picker->get_id();

    // Sixty more items, and the list renewed: the list is taller than the 264 pixels of the
    // scroll area by exactly what the picker lets it scroll.
    add_items(60, h.store().year.load());
    kiv::web::callback::pplx::InsertFormatCallback{h.mod()}("account_items");
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return scene.picker->button_count() == demo + 60; }, 400));
    h.step(3);
    const int overflow = static_cast<int>(scene.picker->get_list_height()) - 264;
    ASSERT_GT(overflow, 0);
    EXPECT_EQ(scene.picker->get_scroll_min_y(), -overflow);
    h.screenshot(window, "account_item_picker_long.png");
}
