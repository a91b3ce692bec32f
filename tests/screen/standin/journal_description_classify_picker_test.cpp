// The classification input with its picker: the icon opens a window of coloured buttons of this
// year's descriptions whose name contains the owner's text; a click hands the description's id
// and classification to the input and the window closes in the next frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_input_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_picker_window_component.hpp"
#include "harness.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Scene;

TEST(ClassifyPicker, ListsDescriptionsContainingTheNameAndHandsTheChoice) {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    // the owner's name text: 売上 is contained in 売上 and 売上値引, in no other description
    std::string name = "売上";
    std::shared_ptr<JournalDescriptionClassifyPickerWindowComponent> picker;
    std::shared_ptr<JournalDescriptionClassifyInputComponent> input;
    std::shared_ptr<BoxComponent> row;
    h.set_root([&](kiv::gui::MOD mod) {
        picker = std::make_shared<JournalDescriptionClassifyPickerWindowComponent>(mod, &name);
        input = std::make_shared<JournalDescriptionClassifyInputComponent>(
            mod, 300, 30, 255, 255, 255, 255, kiv::gui::box::CENTER, 0, "", 22, 0, 0, 0,
            picker->classify_picker());
        row = std::make_shared<BoxComponent>(mod, 300, 30, kiv::gui::box::TOP_LEFT);
        return ChildGenerator(Scene(mod, [&](Scene& s) {
            s.append_child(picker.get());
            s.append_child(row.get());
            row->append_child(input.get());
        }));
    });
    h.step(2);
    EXPECT_EQ(*input->get_id(), 0u);
    EXPECT_FALSE(h.store().windows.at(picker->get_id()));

    h.click(300 - 11, 15);  // the icon at the row's right end
    ASSERT_TRUE(h.store().windows.at(picker->get_id()));
    // the list arrives once the picker has existed for a second
    ASSERT_TRUE(kiv::screen::step_until(
        h,
        [&] {
            return h.frame(picker->get_id()) != nullptr &&
                   h.pixel(picker->get_id(), 8, 36) != kiv::screen::Rgba{40, 40, 40, 255};
        },
        600));
    h.step(3);
    h.screenshot(picker->get_id(), "journal_description_classify_picker.png");

    kiv::screen::click_in(h, picker->get_id(), 20, 36);
    EXPECT_NE(*input->get_id(), 0u);
    EXPECT_EQ(input->get_text()->text, "売上");
    h.step();
    EXPECT_FALSE(h.store().windows.at(picker->get_id()));
    h.step(2);
    h.screenshot("journal_description_classify_input.png");
}
