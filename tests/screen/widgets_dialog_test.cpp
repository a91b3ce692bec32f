// The confirmation dialog on the real frame loop: openers bound to buttons of the main
// window, the raised dialog window with its question, "実行" and "取消".
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/molecules/dialog/dialog_confirm_window_component.hpp"
#include "harness.hpp"
#include "store/store.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

// A dialog and two buttons of the main window, each carrying an opener of the dialog.
struct DialogOwner {
    std::shared_ptr<DialogConfirmWindowComponent> dialog;
    std::vector<std::shared_ptr<RectComponent>> buttons;
    std::vector<std::shared_ptr<ClickComponent>> clicks;
    std::vector<std::string> ran;  // the actions that ran, with the dialog's state then
};

ChildGenerator build_owner(kiv::gui::MOD mod, DialogOwner& owner,
                           const std::vector<std::string>& questions) {
    owner.dialog = std::make_shared<DialogConfirmWindowComponent>(mod);
    auto confirm = owner.dialog->confirm();
    for (std::size_t i = 0; i < questions.size(); ++i) {
        auto action = [&owner, mod, i] {
            const bool open = mod.store->windows.at(owner.dialog->get_id());
            owner.ran.push_back("action " + std::to_string(i) + (open ? " open" : " closed"));
        };
        owner.buttons.push_back(std::make_shared<RectComponent>(mod, 10 + 110 * static_cast<int>(i),
                                                                10, 100, 40, 200, 80, 80, 255));
        owner.clicks.push_back(
            std::make_shared<ClickComponent>(mod, confirm(action, questions[i])));
    }
    return ChildGenerator(Scene(mod, [&owner](Scene& s) {
        s.append_child(owner.dialog.get());
        for (std::size_t i = 0; i < owner.buttons.size(); ++i) {
            s.append_child(owner.buttons[i].get());
            owner.buttons[i]->append_child(owner.clicks[i].get());
        }
    }));
}

bool is_open(Harness& h, const DialogConfirmWindowComponent& dialog) {
    return h.store().windows.at(dialog.get_id());
}

// The dialog window is 384 x 288; its button row starts at 240, 48 high: "実行" in the
// left half, "取消" in the right half, each label 90 x 36 centred in its half.
constexpr int exec_x = 96, cancel_x = 288, buttons_y = 264;

}  // namespace

TEST(ConfirmDialog, StartsClosedAndOpensRaisedWithTheOpenersQuestion) {
    Harness h;
    DialogOwner owner;
    h.set_root([&](kiv::gui::MOD mod) {
        return build_owner(mod, owner, {"更新しますか？", "削除しますか？"});
    });
    h.step(2);
    const std::string id = owner.dialog->get_id();
    EXPECT_FALSE(is_open(h, *owner.dialog));
    EXPECT_EQ(h.sdl_window(id), nullptr);
    EXPECT_EQ(owner.dialog->get_message()->text, "実行しますか？");

    h.click(30, 30);
    EXPECT_TRUE(is_open(h, *owner.dialog));
    EXPECT_EQ(owner.dialog->get_message()->text, "更新しますか？");
    h.step(3);
    ASSERT_NE(h.sdl_window(id), nullptr);
    EXPECT_TRUE((SDL_GetWindowFlags(h.sdl_window(id)) & SDL_WINDOW_HIDDEN) == 0);
    // Message area and "実行" half in the main-window colour, "取消" half transparent over it,
    // white label boxes behind both labels.
    EXPECT_EQ(h.pixel(id, 5, 5), (Rgba{40, 40, 40, 255}));
    EXPECT_EQ(h.pixel(id, exec_x - 44, buttons_y - 16), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(h.pixel(id, cancel_x - 44, buttons_y - 16), (Rgba{255, 255, 255, 255}));
    h.screenshot(id, "widgets_dialog_open.png");
    EXPECT_TRUE(owner.ran.empty());
}

TEST(ConfirmDialog, ExecuteClosesThenRunsTheActionOfTheOpenerThatOpenedIt) {
    Harness h;
    DialogOwner owner;
    h.set_root([&](kiv::gui::MOD mod) {
        return build_owner(mod, owner, {"更新しますか？", "削除しますか？"});
    });
    h.step(2);
    const std::string id = owner.dialog->get_id();

    h.click(30, 30);  // the first opener
    h.step(2);
    h.click(140, 30);  // a second opener while open: ignored
    EXPECT_EQ(owner.dialog->get_message()->text, "更新しますか？");
    h.step();
    kiv::screen::click_in(h, id, exec_x, buttons_y);
    EXPECT_EQ(owner.ran, (std::vector<std::string>{"action 0 closed"}));
    EXPECT_FALSE(is_open(h, *owner.dialog));
    h.step(2);
    EXPECT_EQ(h.sdl_window(id), nullptr);

    // Opened again by the second opener: its question, and its action on "実行".
    h.click(140, 30);
    EXPECT_EQ(owner.dialog->get_message()->text, "削除しますか？");
    h.step(2);
    kiv::screen::click_in(h, id, exec_x, buttons_y);
    EXPECT_EQ(owner.ran, (std::vector<std::string>{"action 0 closed", "action 1 closed"}));
}

TEST(ConfirmDialog, CancelOnlyCloses) {
    Harness h;
    DialogOwner owner;
    h.set_root([&](kiv::gui::MOD mod) { return build_owner(mod, owner, {"追加しますか？"}); });
    h.step(2);
    const std::string id = owner.dialog->get_id();
    h.click(30, 30);
    h.step(2);
    kiv::screen::click_in(h, id, cancel_x, buttons_y);
    EXPECT_FALSE(is_open(h, *owner.dialog));
    EXPECT_TRUE(owner.ran.empty());
    // A press on the white label of "取消" only: the grey margin around it does nothing
    // once the dialog is open again.
    h.click(30, 30);
    h.step(2);
    kiv::screen::click_in(h, id, cancel_x, buttons_y - 22);
    EXPECT_TRUE(is_open(h, *owner.dialog));
}

TEST(ConfirmDialog, MessageBoxGrowsWithTheMeasuredQuestion) {
    struct Case {
        std::string question;
        unsigned w, h;
    };
    const Case cases[] = {
        {"更新しますか？", 288, 72},                         // 270 + 18 = 288: two lines
        {"2024年度の無効な仕訳を削除しますか？", 288, 108},  // 666 + 18 = 684: three
        {"ok?", 288, 36},                                    // 54 + 18: one line
        {"保存しますか", 288, 36},                           // 234 + 18 = 252: one line
    };
    for (const auto& c : cases) {
        Harness h;
        DialogOwner owner;
        h.set_root([&](kiv::gui::MOD mod) { return build_owner(mod, owner, {c.question}); });
        h.step(2);
        h.click(30, 30);
        h.step(2);
        const auto* box = owner.dialog->get_message_box();
        EXPECT_EQ(box->w, c.w) << c.question;
        EXPECT_EQ(box->h, c.h) << c.question;
        // Centred in the 384 x 240 message area.
        EXPECT_EQ(box->x, 48) << c.question;
        EXPECT_EQ(box->y, static_cast<int>(120 - c.h / 2)) << c.question;
        if (c.h == 108) h.screenshot(owner.dialog->get_id(), "widgets_dialog_long.png");
    }
}

TEST(ConfirmDialog, CopiesAreTheSameDialogAndOpenersOutliveItSafely) {
    Harness h;
    DialogOwner owner;
    std::function<void()> orphan;
    h.set_root([&](kiv::gui::MOD mod) {
        auto content = build_owner(mod, owner, {"更新しますか？"});
        DialogConfirmWindowComponent copy(*owner.dialog);
        EXPECT_EQ(copy.get_id(), owner.dialog->get_id());
        // An opener made from a copy opens the one dialog.
        copy.confirm()([] {}, "コピーから")();
        EXPECT_EQ(owner.dialog->get_message()->text, "コピーから");
        mod.store->windows[copy.get_id()] = false;
        // A dialog that is gone leaves its openers harmless.
        auto gone = std::make_unique<DialogConfirmWindowComponent>(mod);
        orphan = gone->confirm()([] { ADD_FAILURE() << "ran"; }, "消えた");
        const std::string gone_id = gone->get_id();
        gone.reset();
        orphan();
        EXPECT_FALSE(mod.store->windows.at(gone_id));
        return content;
    });
    h.step(2);
    EXPECT_FALSE(is_open(h, *owner.dialog));
}
