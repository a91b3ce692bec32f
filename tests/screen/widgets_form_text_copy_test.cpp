// The form row with a copy button: the credit amount takes the debit amount's text with one
// click, as it stands, and the two fields stay independent afterwards.
#include <gtest/gtest.h>

#include <memory>

#include "assert/assert.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/molecules/form/form_text_component.hpp"
#include "gui/components/molecules/form/form_text_copy_component.hpp"
#include "gui/components/molecules/list/list_vertical_component.hpp"
#include "harness.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
namespace box = kiv::gui::box;

namespace {

// Rows 341 x 58 with text size 22 (lines of 29), one per 68-pixel list line: the source
// row's field spans y 29..58, the copy row's y 97..126 with the button at x 0..29.
constexpr unsigned W = 341, H = 58, S = 22, PITCH = 68;
constexpr int SOURCE_Y = 44, COPY_Y = PITCH + 44, BUTTON_X = 14, FIELD_X = 200;

struct CopyScreen : ::testing::Test {
    Harness h;
    std::shared_ptr<FormTextComponent> source;
    std::shared_ptr<FormTextCopyComponent> copy;

    void SetUp() override {
        h.set_root(
            [this](kiv::gui::MOD mod) {
                source = std::make_shared<FormTextComponent>(mod, W, H, 40, 40, 40, 255,
                                                             box::CENTER, "借方金額", S, 255, 255,
                                                             255, 255, 255, 255, 255, 0, 0, 0);
                copy = std::make_shared<FormTextCopyComponent>(
                    mod, W, H, 40, 40, 40, 255, box::CENTER, "貸方金額", S, 255, 255, 255, 255, 255,
                    255, 255, 0, 0, 0, source->get_text());
                copy->set_color(80, 80, 80);
                return ChildGenerator(ListVerticalComponent(
                    mod, PITCH, W,
                    std::list<ChildGenerator>{ChildGenerator(*source), ChildGenerator(*copy)}));
            },
            W, 2 * PITCH);
        h.step(3);
    }
};

}  // namespace

TEST_F(CopyScreen, TheButtonCopiesTheSourceAsItStandsAndTheFieldsStayApart) {
    // The button is a white square whose grey-tinted icon leaves inked pixels in its middle;
    // the field starts right of it.
    EXPECT_EQ(h.pixel(1, COPY_Y), (Rgba{255, 255, 255, 255}));
    EXPECT_NE(h.pixel(BUTTON_X, COPY_Y), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(copy->get_text()->text, "");

    h.click(FIELD_X, SOURCE_Y);
    h.text("1,000");
    h.step(2);
    h.click(BUTTON_X, COPY_Y);
    h.step();
    EXPECT_EQ(copy->get_text()->text, "1,000");
    h.screenshot("form_text_copy.png");

    // Typing after a copy edits only the copy's field.
    h.click(FIELD_X, COPY_Y);
    h.text("5");
    h.step(2);
    EXPECT_EQ(copy->get_text()->text, "1,0005");
    EXPECT_EQ(source->get_text()->text, "1,000");

    // An empty source empties the field; a click on the field itself copies nothing.
    source->get_text()->text.clear();
    h.click(FIELD_X, COPY_Y);
    EXPECT_EQ(copy->get_text()->text, "1,0005");
    h.click(BUTTON_X, COPY_Y);
    EXPECT_EQ(copy->get_text()->text, "");
}

TEST_F(CopyScreen, CopiesShareTheFieldAndARowTooLowIsRefused) {
    FormTextCopyComponent twin(*copy);
    source->get_text()->text = "+1000";
    h.click(BUTTON_X, COPY_Y);
    EXPECT_EQ(twin.get_text()->text, "+1000");
    EXPECT_EQ(twin.get_text(), copy->get_text());

    EXPECT_NO_THROW(FormTextCopyComponent(h.mod(), W, 58, 40, 40, 40, 255, box::CENTER, "t", 22,
                                          255, 255, 255, 255, 255, 255, 255, 0, 0, 0,
                                          source->get_text()));
    EXPECT_THROW(FormTextCopyComponent(h.mod(), W, 57, 40, 40, 40, 255, box::CENTER, "t", 22, 255,
                                       255, 255, 255, 255, 255, 255, 0, 0, 0, source->get_text()),
                 kiv::assert::Error);
}
