// One name far longer than its button or row among ordinary ones, in the live lists that show
// a service's texts: the account-item picker, the classification picker, the subsidiary book's
// description list, the message page and a tooltip; the name 1,200 characters long, or 1 MB.
// The other items are drawn, the long one is drawn cut and ends in the cut mark, a click on it
// chooses exactly it, and no texture the engine holds is longer than a renderer takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "atoms_scene.hpp"
#include "config/capture.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_picker_window_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_description_picker_component.hpp"
#include "gui/components/organisms/system/system_message_component.hpp"
#include "gui/theme.hpp"
#include "harness.hpp"
#include "hover_scroll_fixtures.hpp"
#include "ink_marks.hpp"
#include "numbered_names.hpp"
#include "store/store.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::InkSpot;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

enum class LongTextList { account_items, classifications, descriptions, messages, tooltip };

struct LongTextCase {
    const char* name;
    LongTextList list;
    unsigned characters;  // of the long name, three bytes each
};

void PrintTo(const LongTextCase& c, std::ostream* out) {
    *out << c.name;
}

// The long name stands second, between ordinary ones, so that it is in view at the top.
constexpr std::size_t long_text_index = 1;
constexpr std::size_t long_text_count = 6;
constexpr unsigned long_text_short = 6;
// A megabyte of three-byte characters.
constexpr unsigned long_text_megabyte = (1u << 20) / 3;

std::string long_text_name(std::size_t index, unsigned long_characters) {
    return kiv::screen::numbered_name(static_cast<unsigned>(index),
                                      index == long_text_index ? long_characters : long_text_short);
}

// What a list shows, read the same way for each: the window, where each listed item is drawn
// in it and in which ground colour, and what a click on an item chose.
struct LongTextShown {
    std::string window;
    std::function<SDL_Rect(std::size_t)> item;
    std::function<bool(Rgba)> ink;
    std::optional<std::string> chosen;
    bool choice = true;  // whether a click on an item chooses it
};

// A button's face, inside its margin and the face's edge.
template <class List>
SDL_Rect button_rect(const List& list, std::size_t index, int top) {
    const auto& place = list.place(index);
    constexpr int inset = 4;
    return {place.x + inset, top + place.y + list.get_scroll()->offset_y + inset,
            static_cast<int>(place.w) - 2 * inset, static_cast<int>(place.h) - 2 * inset};
}

// A label's ink on a button: what is not the face's shading (nor the window's ground).
std::function<bool(Rgba)> label_ink(Rgba face) {
    return [face](Rgba pixel) { return !kiv::screen::button_face(pixel, face); };
}

class LongTextLists : public ::testing::TestWithParam<LongTextCase> {
  protected:
    Harness h;
    LongTextShown shown;
    unsigned year = static_cast<unsigned>(h.store().year.load());
    std::string name_text;  // the classification picker's narrowing: none
    kiv::gui::subjournal::OPERATION mode = kiv::gui::subjournal::SELECT;
    std::string description_name;
    std::shared_ptr<AccountItemPickerWindowComponent> account_items;
    std::shared_ptr<JournalDescriptionClassifyPickerWindowComponent> classifications;
    std::shared_ptr<SubjournalDescriptionPickerComponent> descriptions;
    std::shared_ptr<SystemMessageComponent> messages;

    // A picker window opened by its opener: the chosen text lands in `shown.chosen`.
    template <class Picker, class Opener>
    void open_picker(std::shared_ptr<Picker>& picker, Opener opener) {
        h.step();
        opener([this](unsigned, std::string text) { shown.chosen = std::move(text); })();
        h.step(4);
        shown.window = picker->get_id();
        // The list lies below the window's title bar.
        const int top = static_cast<int>(kiv::gui::ClassicTheme().action_text_size * 4 / 3);
        shown.item = [&picker, top](std::size_t i) {
            return button_rect(picker->get_list(), i, top);
        };
    }

    void show(const LongTextCase& c) {
        const kiv::gui::ClassicTheme theme;
        switch (c.list) {
            case LongTextList::account_items: {
                h.set_root(
                    [&](kiv::gui::MOD mod) {
                        account_items = std::make_shared<AccountItemPickerWindowComponent>(mod);
                        std::list<kiv::format::AccountItem> records;
                        for (std::size_t i = 0; i < long_text_count; ++i)
                            records.emplace_back(kiv::format::AccountItem::Fields{
                                unsigned(i + 1), year, unsigned(1000 + i),
                                long_text_name(i, c.characters), 1, "#4060a0"});
                        AccountItemPickerWindowComponent::Holder::shared(
                            mod, "account_items")(std::move(records));
                        return ChildGenerator(
                            Scene(mod, [this](Scene& s) { s.append_child(account_items.get()); }));
                    },
                    200, 100);
                open_picker(account_items, [&](auto select) {
                    return account_items->account_item_picker()(select);
                });
                shown.ink = label_ink(Rgba{0x40, 0x60, 0xa0, 255});
                break;
            }
            case LongTextList::classifications: {
                h.set_root(
                    [&](kiv::gui::MOD mod) {
                        classifications =
                            std::make_shared<JournalDescriptionClassifyPickerWindowComponent>(
                                mod, &name_text);
                        std::list<kiv::format::JournalDescription> records;
                        for (std::size_t i = 0; i < long_text_count; ++i)
                            records.emplace_back(kiv::format::JournalDescription::Fields{
                                unsigned(i + 1), 0, year, unsigned(i), "摘要",
                                long_text_name(i, c.characters), "#4060a0"});
                        JournalDescriptionClassifyPickerWindowComponent::Holder::shared(
                            mod, "journal_descriptions")(std::move(records));
                        return ChildGenerator(Scene(
                            mod, [this](Scene& s) { s.append_child(classifications.get()); }));
                    },
                    200, 100);
                open_picker(classifications, [&](auto select) {
                    return classifications->classify_picker()(select);
                });
                shown.ink = label_ink(Rgba{0x40, 0x60, 0xa0, 255});
                break;
            }
            case LongTextList::descriptions: {
                h.set_root(
                    [&](kiv::gui::MOD mod) {
                        descriptions = std::make_shared<SubjournalDescriptionPickerComponent>(
                            mod, &mode, &description_name);
                        std::list<kiv::format::JournalDescription> records;
                        for (std::size_t i = 0; i < long_text_count; ++i)
                            records.emplace_back(kiv::format::JournalDescription::Fields{
                                unsigned(i + 1), 0, year, unsigned(i),
                                long_text_name(i, c.characters), "", "#4060a0"});
                        SubjournalDescriptionPickerComponent::Holder::shared(
                            mod, "journal_descriptions")(std::move(records));
                        return ChildGenerator(
                            Scene(mod, [this](Scene& s) { s.append_child(descriptions.get()); }));
                    },
                    512, 344);
                h.step(4);
                shown.window = h.main_window();
                shown.item = [this](std::size_t i) {
                    return button_rect(descriptions->get_list(), i, 0);
                };
                // The names are grey until chosen.
                shown.ink = label_ink(Rgba{80, 80, 80, 255});
                break;
            }
            case LongTextList::messages: {
                h.set_root(
                    [&](kiv::gui::MOD mod) {
                        messages = std::make_shared<SystemMessageComponent>(mod, 640, 400);
                        return ChildGenerator(
                            Scene(mod, [this](Scene& s) { s.append_child(messages.get()); }));
                    },
                    640, 400);
                for (std::size_t i = 0; i < long_text_count; ++i)
                    h.store().push_message(SystemMessage(long_text_name(i, c.characters)));
                h.step(4);
                shown.window = h.main_window();
                const int row = static_cast<int>(theme.font_sizes[1] + 4);
                // A row's white strip lies between the lines of ground above and below it.
                shown.item = [row](std::size_t i) {
                    return SDL_Rect{0, static_cast<int>(i) * row + 1, 640, row - 2};
                };
                shown.ink = kiv::screen::dark_ink;
                shown.choice = false;
                break;
            }
            case LongTextList::tooltip: {
                // One item with a tooltip per name, in a column; the pointer rests on the long
                // one's, whose tooltip is then the only one drawn.
                h.set_root(
                    [&](kiv::gui::MOD mod) {
                        kiv::screen::Panel root(mod, 0, 0, 640, 480);
                        for (std::size_t i = 0; i < long_text_count; ++i) {
                            kiv::screen::Panel item(mod, 10, 10 + 40 * int(i), 100, 30, 30, 60, 160,
                                                    255);
                            item.add(HoverComponent(mod, long_text_name(i, c.characters), 18, 250,
                                                    250, 210, 255, 20, 20, 20,
                                                    kiv::gui::hover::RIGHT));
                            root.add(item);
                        }
                        return ChildGenerator(root);
                    },
                    640, 480);
                kiv::screen::point_at(h, 60, 10 + 40 * int(long_text_index) + 15);
                h.step(2);
                shown.window = h.main_window();
                shown.choice = false;
                break;
            }
        }
    }
};

TEST_P(LongTextLists, TheLongNameIsDrawnCutAndChosenAndNoTextureIsPastTheLimit) {
    const LongTextCase c = GetParam();
    show(c);
    h.screenshot(shown.window, std::string("long_text_") + c.name + ".png");
    EXPECT_LE(kiv::screen::largest_texture_side(h.engine()), int(kiv::config::capture::max_side));

    if (c.list == LongTextList::tooltip) {
        // The tooltip box stays in the window, holds text, and only the long one is shown.
        const Rgba box{250, 250, 210, 255};
        int box_pixels = 0, text_pixels = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 110; x < 640; ++x) {
                const Rgba p = h.pixel(x, y);
                box_pixels += p == box;
                text_pixels += p == Rgba{20, 20, 20, 255};
            }
        EXPECT_GT(box_pixels, 2000) << "the tooltip is not drawn";
        EXPECT_GT(text_pixels, 200) << "the tooltip holds no text";
        return;
    }

    // Every other item shows its label whole: some ink, and no cut mark at its end.
    for (std::size_t i = 0; i < long_text_count; ++i) {
        if (i == long_text_index) continue;
        const auto spots = kiv::screen::ink_spots(h, shown.window, shown.item(i), shown.ink);
        EXPECT_GE(spots.size(), 4u) << "item " << i << " is not drawn";
        EXPECT_FALSE(kiv::screen::ends_in_cut_mark(spots)) << "item " << i;
    }
    // The long one is drawn, cut, and the cut shows.
    const SDL_Rect long_rect = shown.item(long_text_index);
    const auto spots = kiv::screen::ink_spots(h, shown.window, long_rect, shown.ink);
    EXPECT_GE(spots.size(), 4u) << "the long name is not drawn";
    EXPECT_TRUE(kiv::screen::ends_in_cut_mark(spots)) << "the long name shows no cut mark";
    EXPECT_LT(kiv::screen::ink_right(spots), long_rect.x + long_rect.w);

    if (!shown.choice) return;
    // Within the window whatever the button's width: a label drawn whole runs far past it.
    kiv::screen::click_in(h, shown.window, long_rect.x + std::min(long_rect.w / 2, 100),
                          long_rect.y + long_rect.h / 2);
    h.step(2);
    const std::string expected = long_text_name(long_text_index, c.characters);
    if (c.list == LongTextList::descriptions) {
        EXPECT_TRUE(description_name == expected) << "chose " << description_name.substr(0, 40);
    } else {
        ASSERT_TRUE(shown.chosen.has_value());
        EXPECT_TRUE(*shown.chosen == expected) << "chose " << shown.chosen->substr(0, 40);
    }
    EXPECT_LE(kiv::screen::largest_texture_side(h.engine()), int(kiv::config::capture::max_side));
}

INSTANTIATE_TEST_SUITE_P(
    Names, LongTextLists,
    ::testing::Values(
        LongTextCase{"account_items_1200", LongTextList::account_items, 1200},
        LongTextCase{"account_items_1mb", LongTextList::account_items, long_text_megabyte},
        LongTextCase{"classifications_1200", LongTextList::classifications, 1200},
        LongTextCase{"classifications_1mb", LongTextList::classifications, long_text_megabyte},
        LongTextCase{"descriptions_1200", LongTextList::descriptions, 1200},
        LongTextCase{"descriptions_1mb", LongTextList::descriptions, long_text_megabyte},
        LongTextCase{"messages_1200", LongTextList::messages, 1200},
        LongTextCase{"messages_1mb", LongTextList::messages, long_text_megabyte},
        LongTextCase{"tooltip_1200", LongTextList::tooltip, 1200},
        LongTextCase{"tooltip_1mb", LongTextList::tooltip, long_text_megabyte}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
