// Lists whose length the service decides, in the real pickers, at lengths below and above the
// 16,384 px that the renderer the client gets under X takes for a texture, and at 20,000
// records: the first button shows, the last shows after scrolling to the end and a click on
// it chooses it, no texture the engine holds is longer than that limit, and only the buttons
// in view are built.
#include <gtest/gtest.h>

#include <cstdio>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "atoms_scene.hpp"
#include "config/capture.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_description_picker_component.hpp"
#include "harness.hpp"
#include "numbered_names.hpp"
#include "store/store.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

constexpr Rgba long_list_first{0xe0, 0x80, 0x80, 255};
constexpr Rgba long_list_last{0x80, 0xe0, 0x80, 255};
constexpr Rgba long_list_other{0xa0, 0xb0, 0xc0, 255};

std::string long_list_hex(Rgba colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

Rgba long_list_colour(unsigned index, unsigned count) {
    if (index == 0) return long_list_first;
    if (index + 1 == count) return long_list_last;
    return long_list_other;
}

struct LongListCase {
    const char* name;
    bool descriptions;  // the subsidiary book's description list, else the account-item picker
    unsigned count;
    unsigned length;  // characters a name
};

// What a case shows: the window the list is in, where the list's viewport starts in it, the
// list itself, and what a click chose.
struct LongListScene {
    kiv::gui::subjournal::OPERATION mode = kiv::gui::subjournal::SELECT;
    std::string description_name;
    std::shared_ptr<SubjournalDescriptionPickerComponent> descriptions;
    std::shared_ptr<AccountItemPickerWindowComponent> account_items;
    std::optional<std::pair<unsigned, std::string>> chosen;

    const BreadcrumbsBtnListComponent& list() const {
        return descriptions ? descriptions->get_list() : account_items->get_list();
    }
};

class LongList : public ::testing::TestWithParam<LongListCase> {};

TEST_P(LongList, FirstAndLastShowTheLastIsChosenAndNoCaptureIsLongerThanTheLimit) {
    const LongListCase c = GetParam();
    Harness h;
    LongListScene scene;
    const unsigned year = static_cast<unsigned>(h.store().year.load());
    if (c.descriptions) {
        h.set_root(
            [&](kiv::gui::MOD mod) {
                scene.descriptions = std::make_shared<SubjournalDescriptionPickerComponent>(
                    mod, &scene.mode, &scene.description_name);
                std::list<kiv::format::JournalDescription> records;
                for (unsigned i = 0; i < c.count; ++i)
                    records.emplace_back(kiv::format::JournalDescription::Fields{
                        i + 1, 0, year, i, kiv::screen::numbered_name(i, c.length), "",
                        long_list_hex(long_list_colour(i, c.count))});
                // as a fetch would: the list, current with the store's version
                SubjournalDescriptionPickerComponent::Holder::shared(
                    mod, "journal_descriptions")(std::move(records));
                return ChildGenerator(
                    Scene(mod, [&](Scene& s) { s.append_child(scene.descriptions.get()); }));
            },
            512, 344);
    } else {
        h.set_root(
            [&](kiv::gui::MOD mod) {
                scene.account_items = std::make_shared<AccountItemPickerWindowComponent>(mod);
                std::list<kiv::format::AccountItem> records;
                for (unsigned i = 0; i < c.count; ++i)
                    records.emplace_back(kiv::format::AccountItem::Fields{
                        i + 1, year, 1000 + i, kiv::screen::numbered_name(i, c.length), 1,
                        long_list_hex(long_list_colour(i, c.count))});
                AccountItemPickerWindowComponent::Holder::shared(
                    mod, "account_items")(std::move(records));
                return ChildGenerator(
                    Scene(mod, [&](Scene& s) { s.append_child(scene.account_items.get()); }));
            },
            200, 100);
        h.step();
        scene.account_items->account_item_picker()([&](unsigned code, std::string name) {
            scene.chosen.emplace(code, std::move(name));
        })();
    }
    h.step(4);
    const std::string window = c.descriptions ? h.main_window() : scene.account_items->get_id();
    // The account-item picker's list lies below its 24-pixel title bar.
    const int top = c.descriptions ? 0 : 24;
    const BreadcrumbsBtnListComponent& list = scene.list();
    ASSERT_EQ(list.size(), c.count);

    auto face_of = [&](std::size_t index) {
        const auto& place = list.place(index);
        // Below the label: a name as wide as the list has its ink from the face's left edge.
        return h.pixel(window, place.x + 6, top + place.y + list.get_scroll()->offset_y + 20);
    };
    // The description names are grey until chosen; account items show their own colours.
    const Rgba grey{80, 80, 80, 255};
    EXPECT_TRUE(kiv::screen::button_face(face_of(0), c.descriptions ? grey : long_list_first))
        << face_of(0);
    h.screenshot(window, std::string("long_list_") + c.name + "_top.png");

    // To the end, in one turn of the wheel.
    kiv::screen::wheel_in(h, window, 100, top + 100, -1e6F);
    h.step(2);
    const std::size_t last = c.count - 1;
    const auto& place = list.place(last);
    const int last_y = top + place.y + list.get_scroll()->offset_y;
    EXPECT_EQ(list.get_scroll()->offset_y, list.get_scroll()->min_y);
    EXPECT_TRUE(kiv::screen::button_face(face_of(last), c.descriptions ? grey : long_list_last))
        << face_of(last);
    EXPECT_LT(list.built_count(), 200u) << "only the buttons in view are built";
    h.screenshot(window, std::string("long_list_") + c.name + "_end.png");

    EXPECT_LE(kiv::screen::largest_texture_side(h.engine()), int(kiv::config::capture::max_side));

    kiv::screen::click_in(h, window, place.x + 6, last_y + 6);
    h.step(2);
    if (c.descriptions) {
        EXPECT_EQ(scene.description_name, kiv::screen::numbered_name(last, c.length));
        // The chosen name turns red where it stands: the list stays scrolled to the end.
        EXPECT_TRUE(kiv::screen::button_face(face_of(last), Rgba{255, 0, 0, 255})) << face_of(last);
        h.screenshot(window, std::string("long_list_") + c.name + "_chosen.png");
    } else {
        ASSERT_TRUE(scene.chosen.has_value());
        EXPECT_EQ(scene.chosen->first, 1000 + last);
        EXPECT_EQ(scene.chosen->second, kiv::screen::numbered_name(last, c.length));
    }
}

// At 27 pixels a row: 50 names of seven characters (two to a row of 384) fill 25 rows, 3,000 of
// them 40,500 pixels, 20,000 of them 270,000; 700 names of 28 characters (one to a row of 512)
// 18,900, 20,000 of them 540,000.
INSTANTIATE_TEST_SUITE_P(Lengths, LongList,
                         ::testing::Values(LongListCase{"account_items_50", false, 50, 4},
                                           LongListCase{"account_items_3000", false, 3000, 4},
                                           LongListCase{"account_items_20000", false, 20000, 4},
                                           LongListCase{"descriptions_700", true, 700, 28},
                                           LongListCase{"descriptions_20000", true, 20000, 28}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
