// The journal-description filter: its rows turn their texts into named filters of the table,
// refuse a year or colour of the wrong shape, and show one breadcrumb per active key, which
// removes that key again when clicked.
#include "format/quorvel/journal_description_filter.hpp"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/organisms/journal_description/journal_description_filter_component.hpp"
#include "harness.hpp"
#include "store/store.hpp"
#include "widgets_input.hpp"

using kiv::format::JournalDescription;
using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;
namespace filter = kiv::format::journal_description::filter;

namespace {

// The filter fills a window of its own width: rows of 58 in list rows of 68, each with its
// input line in the lower half and the filter button (29 square) at its right end.
constexpr int BUTTON_X = 341 - 14;
constexpr int FIELD_X = 300;  // right of any text: the caret goes to its end
int input_y(int row) {
    return 68 * row + 5 + 43;
}
// The breadcrumbs start in the lower half of the form, at y 272.
constexpr int CRUMB_Y = 272 + 12;

struct FilterScene : ::testing::Test {
    Harness h;
    std::shared_ptr<JournalDescriptionFilterComponent> component;
    // what reached the table: the keys inserted, then the keys removed
    std::vector<std::string> inserted;
    std::vector<std::string> removed;
    std::list<JournalDescription> kept;

    void SetUp() override {
        h.set_root(
            [&](kiv::gui::MOD mod) {
                const std::list<JournalDescription> sample{
                    JournalDescription({1, 0, 2025, 1, "電気料金", "光熱費", "#505050"}),
                    JournalDescription({2, 0, 2025, 2, "水道料金", "光熱費", "#112233"}),
                    JournalDescription({3, 0, 24, 3, "携帯電話", "通信費", "#505050"})};
                component = std::make_shared<JournalDescriptionFilterComponent>(
                    mod,
                    [this, sample](filter::Named named) {
                        inserted.push_back(named.first);
                        kept = named.second(sample);
                    },
                    [this](std::string key) { removed.push_back(key); });
                return ChildGenerator(
                    Scene(mod, [&](Scene& s) { s.append_child(component.get()); }));
            },
            341, 344);
        h.step(3);
    }

    // Replaces the row's text: the frame loop takes one key per frame.
    void type_into(int row, const std::string& text, int erase = 0) {
        h.click(FIELD_X, input_y(row));
        for (int i = 0; i < erase; ++i) {
            h.key(SDLK_BACKSPACE);
            h.step();
        }
        h.text(text);
        h.step(2);
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& d : kept) out.push_back(d.name);
        return out;
    }

    std::string last_message() const {
        const auto messages = h.store().messages_snapshot();
        return messages.empty() ? "" : messages.back().text;
    }
};

TEST_F(FilterScene, RowsBuildNamedFiltersAndRefuseBadYearsAndColours) {
    type_into(1, "電");
    h.click(BUTTON_X, input_y(1));
    EXPECT_EQ(inserted, std::vector<std::string>{"name:電"});
    EXPECT_EQ(names(), (std::vector<std::string>{"電気料金", "携帯電話"}));

    // Years must be four digits; 0024 is the year 24.
    for (const char* bad : {"24", "20245", "2O25"}) {
        type_into(0, bad, 6);
        h.click(BUTTON_X, input_y(0));
        EXPECT_EQ(last_message(), "[FILTER JOURNAL DESCRIPTION] Invalid Input Data Type") << bad;
    }
    EXPECT_EQ(inserted.size(), 1u);
    type_into(0, "0024", 6);
    h.click(BUTTON_X, input_y(0));
    EXPECT_EQ(inserted.back(), "year:24");
    EXPECT_EQ(names(), std::vector<std::string>{"携帯電話"});

    // The colour row starts at the grey of new descriptions.
    h.click(BUTTON_X, input_y(3));
    EXPECT_EQ(inserted.back(), "color:#505050");
    EXPECT_EQ(names(), (std::vector<std::string>{"電気料金", "携帯電話"}));
    type_into(3, "G", 1);  // #50505G
    const std::size_t before = inserted.size();
    h.click(BUTTON_X, input_y(3));
    EXPECT_EQ(inserted.size(), before);
    EXPECT_EQ(last_message(), "[FILTER JOURNAL DESCRIPTION] Invalid Input Data Type");

    // An empty classification is a filter that keeps everything.
    h.click(BUTTON_X, input_y(2));
    EXPECT_EQ(inserted.back(), "classify:");
    EXPECT_EQ(kept.size(), 3u);
}

TEST_F(FilterScene, BreadcrumbsShowTheKeysAndRemoveEveryEqualOne) {
    type_into(1, "電");
    h.click(BUTTON_X, input_y(1));
    h.click(BUTTON_X, input_y(1));  // the same key twice: two equal breadcrumbs
    h.step(3);
    h.screenshot("journal_description_filter_breadcrumbs.png");
    // the breadcrumbs are drawn in light text on the form's colour below the rows
    int inked = 0;
    for (int x = 0; x < 341; ++x) inked += h.pixel(x, CRUMB_Y) == Rgba{40, 40, 40, 255} ? 0 : 1;
    EXPECT_GT(inked, 0);

    h.click(20, CRUMB_Y);
    EXPECT_EQ(removed, std::vector<std::string>{"name:電"});  // both keys, one call
    h.step(3);
    for (int x = 0; x < 341; ++x) ASSERT_EQ(h.pixel(x, CRUMB_Y), (Rgba{40, 40, 40, 255})) << x;

    // clicking where the breadcrumbs were removes nothing more
    h.click(20, CRUMB_Y);
    EXPECT_EQ(removed.size(), 1u);
}

}  // namespace
