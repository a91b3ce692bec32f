// A form and a filter panel as the pages build them: titled rows of text, select-box,
// check-box and on/off inputs, and the filter rows whose buttons hand their condition to
// the owner. Both columns lie under a capture, as on the pages.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/molecules/checkbox/check_box_component.hpp"
#include "gui/components/molecules/filter/filter_item_component.hpp"
#include "gui/components/molecules/filter/filter_selectbox_component.hpp"
#include "gui/components/molecules/filter/filter_text_component.hpp"
#include "gui/components/molecules/form/form_checkbox_component.hpp"
#include "gui/components/molecules/form/form_item_component.hpp"
#include "gui/components/molecules/form/form_selectbox_component.hpp"
#include "gui/components/molecules/form/form_text_component.hpp"
#include "gui/components/molecules/list/list_vertical_component.hpp"
#include "gui/theme.hpp"
#include "harness.hpp"
#include "store/store.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;
namespace box = kiv::gui::box;

namespace {

// Key-to-label map shared by both select boxes. A select's state pairs a key with its label, so
// picking the third row yields {3, "資産"}.
const std::map<unsigned, std::string> categories{
    {1, "収益"}, {2, "費用"}, {3, "資産"}, {4, "負債"}, {5, "資本"}};

// Rows of 320 x 48 with 18-pixel text, one per 60-pixel list row: row i's title line
// spans y 60i+6..30, its input line y 60i+30..54. The form column spans x 10..330, the
// filter column x 370..690 with its button at x 666..690.
constexpr unsigned S = 18, W = 320, H = 48, ROW = 60;
// Middle of row `row`'s input line, which spans y 60i+30..54. For example, row 1 gives 60 + 42 =
// 102, the y every click on the selects uses.
int input_y(int row) {
    return ROW * row + 42;
}

// Pixels of a rectangle that differ from the background.
int inked(const Harness& h, int x, int y, int w, int ht) {
    int count = 0;
    // Scans the rectangle row by row, counting each pixel that is not the background grey. A
    // result of 0 means nothing is drawn there.
    for (int j = y; j < y + ht; ++j)
        for (int i = x; i < x + w; ++i) count += h.pixel(i, j) == Rgba{40, 40, 40, 255} ? 0 : 1;
    return count;
}
// Middle of the filter button span 666..690: (666 + 690) / 2 = 678.
constexpr int BUTTON_X = 678;

// Holds every input as a shared_ptr so tests can reach them after build. Each vector records a
// callback's arguments in call order, so tests compare whole sequences.
struct FormPanel {
    std::shared_ptr<FormTextComponent> form_text;
    std::shared_ptr<FormSelectboxComponent> form_select;
    std::shared_ptr<CheckBoxComponent> check_box;
    std::shared_ptr<FormCheckboxComponent> on_off;
    std::shared_ptr<FilterTextComponent> filter_text;
    std::shared_ptr<FilterSelectboxComponent> filter_select;
    std::shared_ptr<FilterItemComponent> filter_item;

    std::vector<unsigned> selected;
    std::vector<bool> checked, switched;
    std::vector<std::string> filtered_texts;
    std::vector<unsigned> filtered_keys;
    int filtered_items = 0;

    // The callbacks capture `this`, so this FormPanel must stay at one address for as long as the
    // harness runs frames.
    ChildGenerator build(kiv::gui::MOD mod) {
        // The theme supplies three colour sets: the row background, the input field fill and the
        // light title colour.
        const kiv::gui::ClassicTheme t;
        const auto& bg = t.form_color;
        const auto& field = t.form_input_color;
        const auto& light = t.light_color;
        form_text = std::make_shared<FormTextComponent>(
            mod, W, H, bg.r, bg.g, bg.b, bg.a, box::CENTER, "摘要", S, light.r, light.g, light.b,
            field.r, field.g, field.b, field.a, 0, 0, 0);
        // Starts at key 1 with an empty label; after the first frames its state reads {1, "収益"},
        // the label taken from the map. Both selects pass "share", and
        // store().open_selects["share"] names whichever list is open, so at most one is open.
        form_select = std::make_shared<FormSelectboxComponent>(
            mod, W, H, bg.r, bg.g, bg.b, bg.a, box::CENTER, "区分", S, light.r, light.g, light.b,
            field.r, field.g, field.b, field.a, box::BOTTOM_LEFT, 0, 0, 0, light.r, light.g,
            light.b, light.a, "share", categories, std::pair<unsigned, std::string>{1, ""},
            [this](unsigned key) { selected.push_back(key); });
        // A 40 x 24 tick box that starts ticked; each flip hands the new value to `checked`.
        check_box = std::make_shared<CheckBoxComponent>(
            mod, 40, 24, field.r, field.g, field.b, field.a, box::MIDDLE_LEFT, 0, 0, 0, true,
            [this](bool value) { checked.push_back(value); });
        // Puts the check box under a titled row like the other form inputs.
        auto check_row = std::make_shared<FormItemComponent>(
            mod, W, H, bg.r, bg.g, bg.b, bg.a, box::CENTER, "確認", S, light.r, light.g, light.b,
            ChildGenerator(*check_box));
        // Starts off; each click hands the new value to `switched`.
        on_off = std::make_shared<FormCheckboxComponent>(
            mod, W, H, bg.r, bg.g, bg.b, bg.a, box::CENTER, "有効", S, light.r, light.g, light.b,
            false, 255, 255, 255, [this](bool value) { switched.push_back(value); });
        // The callback gets the field's text as it is when the button is pressed.
        filter_text = std::make_shared<FilterTextComponent>(
            mod, W, H, bg.r, bg.g, bg.b, bg.a, "摘要", S, light.r, light.g, light.b, field.r,
            field.g, field.b, field.a, 0, 0, 0,
            [this](std::string text) { filtered_texts.push_back(text); });
        // Starts at key 0, which is not in the map, so the button hands 0 until a row is picked.
        filter_select = std::make_shared<FilterSelectboxComponent>(
            mod, W, H, bg.r, bg.g, bg.b, bg.a, "区分", S, light.r, light.g, light.b, field.r,
            field.g, field.b, field.a, 0, 0, 0, light.r, light.g, light.b, light.a, "share",
            categories, std::pair<unsigned, std::string>{0, "未選択"},
            [this](unsigned key) { filtered_keys.push_back(key); });
        // Fixed text shown as the filter item's input.
        BoxTextComponent date(mod, 200, 24, field.r, field.g, field.b, field.a, box::MIDDLE_LEFT,
                              false, "2025-04-01", S, 0, 0, 0);
        // The filter item's callback takes no argument, so the panel only counts its clicks.
        filter_item = std::make_shared<FilterItemComponent>(
            mod, W, H, bg.r, bg.g, bg.b, bg.a, "日付", S, light.r, light.g, light.b, field.r,
            field.g, field.b, field.a, ChildGenerator(date), [this] { ++filtered_items; });

        // Form column rows 0..3, one per 60-pixel pitch, in the order input_y indexes them.
        auto forms = std::make_shared<ListVerticalComponent>(
            mod, ROW, 340,
            std::list<ChildGenerator>{ChildGenerator(*form_text), ChildGenerator(*form_select),
                                      ChildGenerator(*check_row), ChildGenerator(*on_off)});
        // Filter column rows 0..2. Row 2 is the check row on the left but the filter item on the
        // right.
        auto filters = std::make_shared<ListVerticalComponent>(
            mod, ROW, 340,
            std::list<ChildGenerator>{ChildGenerator(*filter_text), ChildGenerator(*filter_select),
                                      ChildGenerator(*filter_item)});
        // The boxes anchor one list to the left edge and one to the right edge of the 700-wide
        // window.
        auto left = std::make_shared<BoxComponent>(mod, 340, 4 * ROW, box::TOP_LEFT);
        auto right = std::make_shared<BoxComponent>(mod, 340, 4 * ROW, box::TOP_RIGHT);
        auto left_capture = std::make_shared<CaptureComponent>(mod);
        auto right_capture = std::make_shared<CaptureComponent>(mod);
        // Captures the shared_ptrs by value, so the boxes, captures and lists live as long as the
        // scene.
        return ChildGenerator(Scene(mod, [=](Scene& scene) {
            scene.append_child(left.get());
            left->append_child(left_capture.get());
            left_capture->append_child(forms.get());
            scene.append_child(right.get());
            right->append_child(right_capture.get());
            right_capture->append_child(filters.get());
        }));
    }
};

// Each test gets a 700 x 400 window, stepped three frames so layout and select labels settle
// first.
struct FormScreen : ::testing::Test {
    Harness h;
    FormPanel panel;
    void SetUp() override {
        h.set_root([this](kiv::gui::MOD mod) { return panel.build(mod); }, 700, 400);
        h.step(3);
    }
};

}  // namespace

TEST_F(FormScreen, FilterTextHandsTheTypedTextToItsCallback) {
    // An untouched field filters with the empty text.
    h.click(BUTTON_X, input_y(0));
    // The button hands over the text even when the field was never touched.
    EXPECT_EQ(panel.filtered_texts, std::vector<std::string>{""});
    h.click(450, input_y(0));
    h.text("abc");
    h.step(2);
    EXPECT_EQ(panel.filter_text->get_text()->text, "abc");
    h.click(BUTTON_X, input_y(0));
    h.click(BUTTON_X, input_y(0));
    // Two clicks hand the same text twice; repeats are not dropped.
    EXPECT_EQ(panel.filtered_texts, (std::vector<std::string>{"", "abc", "abc"}));
    // What the owner writes is what the next filter hands over.
    panel.filter_text->get_text()->text = "2024";
    h.step();
    h.click(BUTTON_X, input_y(0));
    // The button reads the field's current text rather than a copy taken at typing time.
    EXPECT_EQ(panel.filtered_texts.back(), "2024");
    // Typing into the form's own text field does not reach the filter.
    h.click(100, input_y(0));
    h.text("仕訳");
    h.step(2);
    EXPECT_EQ(panel.form_text->get_text()->text, "仕訳");
    EXPECT_EQ(panel.filter_text->get_text()->text, "2024");
    h.screenshot("form_texts.png");
}

TEST_F(FormScreen, FilterSelectHandsTheKeyOnlyWhenItsButtonIsClicked) {
    // A reference into the store, so later reads see each open and close. An empty string means no
    // list is open.
    std::string& open = h.store().open_selects.at("share");
    EXPECT_EQ(*panel.filter_select->get_state(), (std::pair<unsigned, std::string>{0, "未選択"}));
    h.click(BUTTON_X, input_y(1));
    EXPECT_EQ(panel.filtered_keys, std::vector<unsigned>{0});
    // Open the filter's list (rows of 18 from y 111) and pick 資産, the third.
    h.click(450, input_y(1));
    h.step();
    EXPECT_NE(open, "");
    h.screenshot("filter_select_open.png");
    // 111 + 36 + 9 = 156, the middle of the third 18-pixel list row.
    h.click(450, 111 + 2 * 18 + 9);
    h.step();
    EXPECT_EQ(open, "");
    EXPECT_EQ(*panel.filter_select->get_state(), (std::pair<unsigned, std::string>{3, "資産"}));
    // Picking changes only the state; the callback waits for the button.
    EXPECT_EQ(panel.filtered_keys, std::vector<unsigned>{0});
    h.click(BUTTON_X, input_y(1));
    EXPECT_EQ(panel.filtered_keys, (std::vector<unsigned>{0, 3}));
    h.screenshot("filter_select_chosen.png");
}

TEST_F(FormScreen, FormSelectReportsEachPickAndOnlyOneListOpens) {
    std::string& open = h.store().open_selects.at("share");
    EXPECT_EQ(*panel.form_select->get_state(), (std::pair<unsigned, std::string>{1, "収益"}));
    h.click(100, input_y(1));
    h.step();
    // Remembers which list the store names, to tell the two selects apart.
    const std::string form_list = open;
    EXPECT_NE(form_list, "");
    // Opening the filter's list closes the form's.
    h.click(450, input_y(1));
    h.step();
    EXPECT_NE(open, "");
    EXPECT_NE(open, form_list);
    h.click(100, input_y(1));
    h.step();
    // Reopening the form's list puts its name back in the store.
    EXPECT_EQ(open, form_list);
    // 111 + 18 + 9 = 138, the middle of the second row, key 2.
    h.click(100, 111 + 18 + 9);  // 費用
    h.step();
    EXPECT_EQ(open, "");
    EXPECT_EQ(panel.selected, std::vector<unsigned>{2});
    EXPECT_EQ(*panel.form_select->get_state(), (std::pair<unsigned, std::string>{2, "費用"}));
    // The form select's pick never reaches the filter's callback.
    EXPECT_TRUE(panel.filtered_keys.empty());
}

TEST_F(FormScreen, CheckBoxesFlipTheirSharedValue) {
    // The check box starts ticked; a click anywhere on it flips it and calls back once.
    EXPECT_TRUE(*panel.check_box->get_state());
    // x 30 is at the left of the check row's input line, yet still on the box.
    h.click(30, input_y(2));
    EXPECT_FALSE(*panel.check_box->get_state());
    EXPECT_EQ(panel.checked, std::vector<bool>{false});
    // An owner's write shows without a callback.
    *panel.check_box->get_state() = true;
    h.step();
    EXPECT_EQ(panel.checked.size(), 1u);

    // The on/off input: off, then on after one click, then off again.
    const Rgba off_pixel = h.pixel(170, input_y(3));
    EXPECT_FALSE(*panel.on_off->get_state());
    h.click(170, input_y(3));
    h.step();
    EXPECT_TRUE(*panel.on_off->get_state());
    EXPECT_EQ(panel.switched, std::vector<bool>{true});
    // Hovering shows the tooltip checked below.
    h.mouse_move(170, input_y(3));
    h.step();
    h.screenshot("form_on_off_true.png");
    const Rgba on_pixel = h.pixel(170, input_y(3));
    EXPECT_NE(on_pixel, off_pixel);
    // The tooltip "TRUE" stands to the right of the picture.
    EXPECT_NE(h.pixel(190, input_y(3) - 6), (Rgba{40, 40, 40, 255}));
    h.click(170, input_y(3));
    h.step();
    EXPECT_EQ(panel.switched, (std::vector<bool>{true, false}));
    // Turning it off restores exactly the first picture.
    EXPECT_EQ(h.pixel(170, input_y(3)), off_pixel);
}

TEST_F(FormScreen, FilterItemCallsItsFilterOncePerClickWithATooltip) {
    h.click(BUTTON_X, input_y(2));
    h.click(BUTTON_X, input_y(2));
    // Each click calls the filter once.
    EXPECT_EQ(panel.filtered_items, 2);
    h.mouse_move(BUTTON_X, input_y(2));
    h.step();
    h.screenshot("form_panel.png");
    // "抽出" to the left of the button, level with it.
    EXPECT_GT(inked(h, 590, ROW * 2 + 30, 76, 24), 100);
    h.mouse_move(10, 390);
    h.step();
    // Moving the pointer away removes the tooltip entirely.
    EXPECT_EQ(inked(h, 590, ROW * 2 + 30, 76, 24), 0);
}
