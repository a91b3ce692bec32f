// The closed-period picker with a list handed to its holder (no network): labels, colours,
// wrapping within 512, selection, scrolling, and idleness outside its mode.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

#include "atoms_scene.hpp"
#include "gui/components/organisms/financial_statement/journal_closed_picker_component.hpp"
#include "harness.hpp"
#include "store/store.hpp"
#include "utils/json.hpp"
#include "widgets_input.hpp"

using kiv::gui::journal_closed::OPERATION;
using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

std::list<kiv::format::JournalClosed> periods(unsigned count) {
    std::list<kiv::format::JournalClosed> list;
    for (unsigned i = 0; i < count; ++i) {
        Json::Value json(Json::objectValue);
        json["id"] = 100 + i;
        json["year"] = 2025;
        // every third is closed off
        json["closed_off"] = i % 3 == 2;
        const unsigned day = 1 + i % 28;
        json["created_at"] =
            std::string("2025-05-") + (day < 10 ? "0" : "") + std::to_string(day) + " 12:00:00";
        list.emplace_back(json);
    }
    return list;
}

struct PickerScene {
    OPERATION mode = kiv::gui::journal_closed::JOURNAL_CLOSED;
    std::shared_ptr<JournalClosedPickerComponent> picker;
};

void build(Harness& h, PickerScene& scene, unsigned count) {
    h.set_root(
        [&scene, count](kiv::gui::MOD mod) {
            scene.picker = std::make_shared<JournalClosedPickerComponent>(mod, &scene.mode);
            // as a fetch would: the list, current with the store's revision
            scene.picker->get_callback()(periods(count));
            return ChildGenerator(
                Scene(mod, [&scene](Scene& s) { s.append_child(scene.picker.get()); }));
        },
        512, 344);
    h.step(4);
}

// Buttons are 57 x 27 with their margin ("MM/DD" at size 18): eight to a row of 512.
Rgba button_face(Harness& h, unsigned index) {
    return h.pixel(static_cast<int>(index % 8) * 57 + 10, static_cast<int>(index / 8) * 27 + 6);
}

bool is_blue(Rgba p) {
    return p.b > p.r + 60 && p.b > p.g + 60;
}
bool is_red(Rgba p) {
    return p.r > p.g + 60 && p.r > p.b + 60;
}

}  // namespace

TEST(ClosedPeriodPicker, OneButtonPerPeriodWrappedClosedOffBlueSelectedRed) {
    Harness h;
    PickerScene scene;
    build(h, scene, 30);
    EXPECT_EQ(scene.picker->size(), 30u);
    h.screenshot("closed_period_picker.png");
    EXPECT_FALSE(is_blue(button_face(h, 0)));
    EXPECT_TRUE(is_blue(button_face(h, 2)));
    EXPECT_TRUE(is_blue(button_face(h, 8)));                      // first of the second row
    EXPECT_EQ(h.pixel(8 * 57 + 20, 6), (Rgba{40, 40, 40, 255}));  // nothing past eight

    // a click selects the period and turns it red, also a closed-off one
    h.click(2 * 57 + 10, 6);
    EXPECT_EQ(h.store().journal_closed_id, 102u);
    h.step(4);
    EXPECT_TRUE(is_red(button_face(h, 2)));
    h.click(10, 27 + 6);
    EXPECT_EQ(h.store().journal_closed_id, 108u);
    h.step(4);
    EXPECT_TRUE(is_red(button_face(h, 8)));
    EXPECT_TRUE(is_blue(button_face(h, 2)));
    h.screenshot("closed_period_picker_selected.png");
}

TEST(ClosedPeriodPicker, ALongListScrollsVerticallyWithinItsHeight) {
    Harness h;
    PickerScene scene;
    build(h, scene, 110);  // 14 rows: 396 high in a view of 344
    // the ninth row's first label starts 8 * 27 down; a step of 20 moves it up by 20
    const Rgba ninth_row_top = h.pixel(4, 8 * 27 + 6);
    h.wheel(100, 100, 0, -1);
    EXPECT_TRUE(
        kiv::screen::step_until(h, [&] { return h.pixel(4, 8 * 27 + 6 - 20) == ninth_row_top; }));
    h.wheel(100, 100, 0, -5);  // stops at 344 - 396 = -52
    EXPECT_TRUE(
        kiv::screen::step_until(h, [&] { return h.pixel(4, 8 * 27 + 6 - 52) == ninth_row_top; }));
    h.step(2);
    h.screenshot("closed_period_picker_scrolled.png");
    EXPECT_EQ(h.store().journal_closed_id, 0u);
    h.click(10, 344 - 18 - 27 + 6);  // the last row's first button
    EXPECT_EQ(h.store().journal_closed_id, 100u + 13 * 8);
}

TEST(ClosedPeriodPicker, OutsideItsModeItShowsNothing) {
    Harness h;
    PickerScene scene;
    scene.mode = kiv::gui::journal_closed::FILTER;
    build(h, scene, 5);
    EXPECT_EQ(h.pixel(10, 6), (Rgba{40, 40, 40, 255}));
    h.click(10, 6);
    EXPECT_EQ(h.store().journal_closed_id, 0u);
}
