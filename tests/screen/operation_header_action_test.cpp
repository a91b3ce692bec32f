// The operation buttons of an operation window's header: each selects one value of its
// page's mode variable and is dimmed and inert while that value is current.
#include <gtest/gtest.h>

#include <memory>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/molecules/header_action/header_operation_action_component.hpp"
#include "harness.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;
namespace op = kiv::gui::account_item;

namespace {

// Whether the two 40 x 40 buttons at x0 and x1 (top row) look alike pixel for pixel.
bool look_alike(const Harness& h, int x0, int x1) {
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (h.pixel(x0 + x, y) != h.pixel(x1 + x, y)) return false;
    return true;
}

}  // namespace

TEST(OperationHeaderAction, CurrentButtonIsDimmedAndInertOthersSelect) {
    Harness h;
    auto mode = std::make_shared<op::OPERATION>(op::FORM);
    std::shared_ptr<BoxComponent> left, middle, right;
    std::shared_ptr<HeaderOperationActionComponent> form, filter, copy;
    h.set_root([&](kiv::gui::MOD mod) {
        left = std::make_shared<BoxComponent>(mod, 40, 40, kiv::gui::box::TOP_LEFT);
        middle = std::make_shared<BoxComponent>(mod, 120, 40, kiv::gui::box::TOP_LEFT);
        right = std::make_shared<BoxComponent>(mod, 40, 40, kiv::gui::box::TOP_RIGHT);
        // The same picture on all three, so only the overlay tells them apart.
        form = std::make_shared<HeaderOperationActionComponent>(
            mod, 40, 40, 80, 80, 80, 255, kiv::gui::box::CENTER, 30, 30, 80, 80, 80, 255,
            kiv::gui::box::CENTER, "form.png", "新規", op::FORM, mode.get());
        filter = std::make_shared<HeaderOperationActionComponent>(
            mod, 40, 40, 80, 80, 80, 255, kiv::gui::box::CENTER, 30, 30, 80, 80, 80, 255,
            kiv::gui::box::CENTER, "form.png", "抽出", op::FILTER, mode.get());
        // Only a copy is shown: it selects and tests the same mode variable as its source.
        copy = std::make_shared<HeaderOperationActionComponent>(*filter);
        return ChildGenerator(Scene(mod, [&](Scene& s) {
            s.append_child(middle.get());
            middle->append_child(left.get());
            left->append_child(form.get());
            middle->append_child(right.get());
            right->append_child(copy.get());
        }));
    });
    h.step(3);
    h.screenshot("operation_header_action_form_current.png");
    // form current: dimmed; the copy of filter (at x 80) clickable, undimmed.
    EXPECT_FALSE(look_alike(h, 0, 80));
    EXPECT_TRUE(form->current());
    EXPECT_FALSE(copy->current());

    // A click on the current button changes nothing; hovering it shows no tooltip.
    h.mouse_move(20, 20);
    h.step(3);
    EXPECT_EQ(h.pixel(5, 45), (Rgba{40, 40, 40, 255}));
    h.click(20, 20);
    EXPECT_EQ(*mode, op::FORM);

    // A click on the copy of the filter button selects the filter for both copies.
    h.click(100, 20);
    EXPECT_EQ(*mode, op::FILTER);
    h.step(2);
    EXPECT_TRUE(filter->current());
    EXPECT_TRUE(copy->current());
    EXPECT_FALSE(form->current());
    EXPECT_FALSE(look_alike(h, 0, 80));
    h.screenshot("operation_header_action_filter_current.png");
    // Now the form button is the clickable one and shows its tooltip.
    h.mouse_move(20, 20);
    EXPECT_TRUE(kiv::screen::step_until(
        h,
        [&] {
            return h.pixel(5, 45) == Rgba{200, 200, 200, 255};
        },
        30));
    h.click(20, 20);
    EXPECT_EQ(*mode, op::FORM);
}
