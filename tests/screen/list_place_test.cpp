// Where a scrolled list is shown after it is built again: a list of other items starts at its
// top, the same items built again (another one marked, more messages below) stay where they
// were. And the message page builds only the rows in view.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <list>
#include <memory>
#include <ostream>
#include <string>

#include "atoms_scene.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_picker_window_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_description_picker_component.hpp"
#include "gui/components/organisms/system/system_message_component.hpp"
#include "harness.hpp"
#include "numbered_names.hpp"
#include "store/store.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

constexpr Rgba first_face{0xe0, 0x80, 0x80, 255};
constexpr Rgba other_face{0xa0, 0xb0, 0xc0, 255};
constexpr Rgba grey_face{80, 80, 80, 255};
constexpr Rgba marked_face{255, 0, 0, 255};


// One scrolled list, scrolled down and then built again by the change a case is about.
class ScrolledList {
  public:
    virtual ~ScrolledList() = default;
    // Builds the list in the harness and shows it.
    virtual void show(Harness& h) = 0;
    virtual std::string window(const Harness& h) const = 0;
    virtual kiv::gui::Scroll<std::nullptr_t>* scroll() const = 0;
    // Remembers what is in view, then builds the list again.
    virtual void change(Harness& h) = 0;
    // After the change: the list shows what the case expects.
    virtual bool shows_expected(const Harness& h) const = 0;
};

// The classification picker over 3,000 descriptions, narrowed by its owner's name text to the
// 100 whose name contains "科目０００".
class NarrowedPicker : public ScrolledList {
  public:
    void show(Harness& h) override {
        const unsigned year = static_cast<unsigned>(h.store().year.load());
        h.set_root(
            [&, year](kiv::gui::MOD mod) {
                picker =
                    std::make_shared<JournalDescriptionClassifyPickerWindowComponent>(mod, &name);
                std::list<kiv::format::JournalDescription> records;
                for (unsigned i = 0; i < 3000; ++i) {
                    const std::string label = kiv::screen::numbered_name(i, 7);
                    records.emplace_back(kiv::format::JournalDescription::Fields{
                        i + 1, 0, year, i, label, label, i == 0 ? "#e08080" : "#a0b0c0"});
                }
                JournalDescriptionClassifyPickerWindowComponent::Holder::shared(
                    mod, "journal_descriptions")(std::move(records));
                return ChildGenerator(
                    Scene(mod, [this](Scene& s) { s.append_child(picker.get()); }));
            },
            200, 100);
        h.step();
        picker->classify_picker()([](unsigned, std::string) {})();
        h.step(4);
        ASSERT_EQ(picker->button_count(), 3000u);
    }
    std::string window(const Harness&) const override { return picker->get_id(); }
    kiv::gui::Scroll<std::nullptr_t>* scroll() const override {
        return picker->get_list().get_scroll();
    }
    void change(Harness& h) override {
        name = "科目０００";
        h.step(2);
        ASSERT_EQ(picker->button_count(), 100u);
        // still longer than the window
        ASSERT_LT(scroll()->min_y, 0);
    }
    bool shows_expected(const Harness& h) const override {
        // the first button, below the 24-pixel title bar
        return kiv::screen::button_face(h.pixel(picker->get_id(), 6, 24 + 6), first_face) &&
               kiv::screen::button_face(h.pixel(picker->get_id(), 6, 24 + 27 + 6), other_face);
    }

  private:
    std::string name;
    std::shared_ptr<JournalDescriptionClassifyPickerWindowComponent> picker;
};

// The subsidiary book's description list of 300 names (one to a row): the name at the top of the
// view is chosen and turns red where it stands.
class MarkedDescriptions : public ScrolledList {
  public:
    void show(Harness& h) override {
        const unsigned year = static_cast<unsigned>(h.store().year.load());
        h.set_root(
            [&, year](kiv::gui::MOD mod) {
                picker = std::make_shared<SubjournalDescriptionPickerComponent>(mod, &mode, &name);
                std::list<kiv::format::JournalDescription> records;
                for (unsigned i = 0; i < 300; ++i)
                    records.emplace_back(kiv::format::JournalDescription::Fields{
                        i + 1, 0, year, i, kiv::screen::numbered_name(i, 28), "", "#a0b0c0"});
                SubjournalDescriptionPickerComponent::Holder::shared(
                    mod, "journal_descriptions")(std::move(records));
                return ChildGenerator(
                    Scene(mod, [this](Scene& s) { s.append_child(picker.get()); }));
            },
            512, 344);
        h.step(4);
        ASSERT_EQ(picker->button_count(), 300u);
    }
    std::string window(const Harness& h) const override { return h.main_window(); }
    kiv::gui::Scroll<std::nullptr_t>* scroll() const override {
        return picker->get_list().get_scroll();
    }
    void change(Harness& h) override {
        const auto& list = picker->get_list();
        // the first button whole in view
        for (marked = 0; list.place(marked).y + scroll()->offset_y < 0; ++marked) {
        }
        marked_y = list.place(marked).y + scroll()->offset_y;
        // Below the label: a name as wide as the list has its ink from the face's left edge.
        ASSERT_TRUE(kiv::screen::button_face(h.pixel(6, marked_y + 20), grey_face));
        name = kiv::screen::numbered_name(static_cast<unsigned>(marked), 28);
        h.step(2);
    }
    bool shows_expected(const Harness& h) const override {
        return kiv::screen::button_face(h.pixel(6, marked_y + 20), marked_face) &&
               kiv::screen::button_face(h.pixel(6, marked_y + 27 + 20), grey_face);
    }

  private:
    kiv::gui::subjournal::OPERATION mode = kiv::gui::subjournal::SELECT;
    std::string name;
    std::shared_ptr<SubjournalDescriptionPickerComponent> picker;
    std::size_t marked = 0;
    int marked_y = 0;
};

// The message page with 100 messages, message i carrying i letters: more messages come in
// below the view.
class GrownMessages : public ScrolledList {
  public:
    void show(Harness& h) override {
        h.set_root([&](kiv::gui::MOD mod) {
            messages = std::make_shared<SystemMessageComponent>(mod, 1024, 768);
            return ChildGenerator(Scene(mod, [this](Scene& s) { s.append_child(messages.get()); }));
        });
        push(h, 100);
        h.step(2);
        ASSERT_EQ(messages->row_count(), 100u);
    }
    std::string window(const Harness& h) const override { return h.main_window(); }
    kiv::gui::Scroll<std::nullptr_t>* scroll() const override { return messages->get_scroll(); }
    void change(Harness& h) override {
        top_width = kiv::screen::message_text_width(h, 0);
        ASSERT_GT(top_width, 0);
        push(h, 5);
        h.step(2);
        ASSERT_EQ(messages->row_count(), 105u);
    }
    bool shows_expected(const Harness& h) const override {
        return kiv::screen::message_text_width(h, 0) == top_width;
    }

  private:
    void push(Harness& h, int n) {
        for (int end = pushed + n; pushed < end; ++pushed)
            h.store().push_message(
                SystemMessage(std::string(static_cast<std::size_t>(pushed), 'W')));
    }
    std::shared_ptr<SystemMessageComponent> messages;
    int pushed = 0;
    int top_width = 0;
};

struct PlaceCase {
    const char* name;
    std::function<std::unique_ptr<ScrolledList>()> make;
    float wheel;  // notches down before the change
    bool starts_at_top;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class ListPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ListPlace, OtherItemsStartAtTheTopTheSameItemsKeepTheirPlace) {
    const PlaceCase c = GetParam();
    Harness h;
    auto list = c.make();
    list->show(h);
    if (::testing::Test::HasFatalFailure()) return;
    const std::string window = list->window(h);
    kiv::screen::wheel_in(h, window, 100, 150, -c.wheel);
    h.step(2);
    const int scrolled = list->scroll()->offset_y;
    ASSERT_LT(scrolled, 0);

    list->change(h);
    if (::testing::Test::HasFatalFailure()) return;
    h.step(2);
    EXPECT_EQ(list->scroll()->offset_y, c.starts_at_top ? 0 : scrolled);
    EXPECT_TRUE(list->shows_expected(h));
    h.screenshot(window, std::string("list_place_") + c.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ListPlace,
    ::testing::Values(
        PlaceCase{"picker_narrowed", [] { return std::make_unique<NarrowedPicker>(); }, 1e6F, true},
        PlaceCase{"description_marked", [] { return std::make_unique<MarkedDescriptions>(); }, 7.0F,
                  false},
        PlaceCase{"messages_grown", [] { return std::make_unique<GrownMessages>(); }, 5.0F, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessagePage, BuildsOnlyTheRowsInViewAndShowsTheNewestAtTheEnd) {
    Harness h;
    std::shared_ptr<SystemMessageComponent> messages;
    h.set_root([&](kiv::gui::MOD mod) {
        messages = std::make_shared<SystemMessageComponent>(mod, 1024, 768);
        return ChildGenerator(Scene(mod, [&](Scene& s) { s.append_child(messages.get()); }));
    });
    for (int i = 0; i < 2000; ++i)
        h.store().push_message(SystemMessage("message " + std::to_string(i)));
    h.step(2);
    // 768 / 22: 34 rows meet the window, the 35th when a row is cut at the top
    constexpr std::size_t in_view = 35;
    EXPECT_LE(messages->built_count(), in_view);
    // through the list a few notches at a time, as a user scrolls
    for (int turn = 0; turn < 40; ++turn) {
        h.wheel(500, 400, 0, -17);
        h.step();
        EXPECT_LE(messages->built_count(), in_view) << "turn " << turn;
    }
    h.wheel(500, 400, 0, -1e6F);
    h.step(3);
    EXPECT_EQ(messages->get_scroll()->offset_y, messages->get_scroll()->min_y);
    EXPECT_LE(messages->built_count(), in_view);
    // the newest message is the last row, at the window's bottom
    const int width_1999 = kiv::screen::message_text_width(h, 768 - 22);
    h.store().push_message(SystemMessage("message 1999" + std::string(10, 'W')));
    h.wheel(500, 400, 0, -1e6F);
    h.step(3);
    EXPECT_GT(kiv::screen::message_text_width(h, 768 - 22), width_1999 + 50);
    h.screenshot("list_place_messages_end.png");
}

}  // namespace
