// The account-item entry form: its rows in the operation window's body, the save button
// reached with the wheel, and the refusals of its submit action (nothing is sent).
#include <gtest/gtest.h>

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
#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

std::vector<std::string> message_texts(const Harness& h) {
    std::vector<std::string> texts;
    for (const auto& message : h.store().messages_snapshot()) texts.push_back(message.text);
    return texts;
}

}  // namespace

TEST(AccountItemFormSubmit, RefusesBeforeSendingAndKeepsTheInputs) {
    Harness h;
    const kiv::gui::MOD mod = h.mod();
    kiv::gui::Text<std::nullptr_t> year, code, name, color;
    std::pair<unsigned, std::string> category{2, "費用"};
    year.text = "2026";
    code.text = "601";
    name.text = "雑費";
    color.text = "#a0b0c0";
    AccountItemFormComponent::Submit submit(mod, &year, &code, &name, &category, &color);
    const std::string tag = "[POST ACCOUNT ITEM] ";

    // At once after it was built: too soon.
    submit();
    EXPECT_EQ(message_texts(h), std::vector<std::string>{tag + "Too Many Request"});
    std::this_thread::sleep_for(std::chrono::milliseconds(520));

    // Another request holds the web layer.
    mod.io_loop->busy->store(true);
    submit();
    mod.io_loop->busy->store(false);
    EXPECT_EQ(message_texts(h).back(), tag + "Now IO Busy");

    struct Case {
        std::string code, color;
        unsigned category;
    };
    const std::vector<Case> refused{
        {"", "#a0b0c0", 2},                       // no code
        {"12a", "#a0b0c0", 2},                    // a letter
        {"-1", "#a0b0c0", 2},                     // a sign
        {"4294967296", "#a0b0c0", 2},             // beyond 32 bits
        {std::string(40000, '9'), "#a0b0c0", 2},  // a pasted run of digits
        {"601", "#A0B0C0", 2},                    // upper-case digits
        {"601", "#abc", 2},                       // three digits
        {"601", "a0b0c0", 2},                     // no "#"
        {"601", "#a0b0c0", 6},                    // no category chosen
    };
    for (const auto& c : refused) {
        code.text = c.code;
        color.text = c.color;
        category = {c.category, "x"};
        const std::size_t before = message_texts(h).size();
        submit();
        ASSERT_EQ(message_texts(h).size(), before + 1) << c.code << " " << c.color;
        EXPECT_EQ(message_texts(h).back(), tag + "Invalid Input Data Type")
            << c.code << " " << c.color << " " << c.category;
        EXPECT_EQ(code.text, c.code);
    }
    EXPECT_FALSE(mod.io_loop->io_busy());
    EXPECT_FALSE(submit.check_reset());
}

TEST(AccountItemForm, ShowsItsRowsAndTheWheelReachesTheSaveButton) {
    Harness h;
    std::shared_ptr<BoxComponent> body;
    std::shared_ptr<AccountItemFormComponent> form;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            body = transparent_body(mod);
            form = std::make_shared<AccountItemFormComponent>(mod);
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                s.append_child(body.get());
                body->append_child(form.get());
            }));
        },
        512, 384);
    h.step(3);
    h.screenshot("account_item_form_top.png");
    // The sixth row, the save button, lies below the window until the wheel moves the rows
    // up by 64: 408 pixels of rows in 344 pixels of body.
    const auto windows_before = h.windows().size();
    for (int i = 0; i < 6; ++i) {
        h.wheel(256, 200, 0, -1);
        h.step();
    }
    h.step(3);
    h.screenshot("account_item_form_scrolled.png");
    const int save_y = 40 + 5 * 68 + 5 - 64 + 29;
    EXPECT_NE(h.pixel(256, save_y), (Rgba{40, 40, 40, 255}));
    h.click(256, save_y);
    h.step(3);
    // "保存" asks first, in a window of its own.
    EXPECT_EQ(h.windows().size(), windows_before + 1);
}
