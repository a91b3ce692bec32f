// The height and width checks of the form and filter rows, made before anything is built.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cout_capture.hpp"
#include "gui/components/molecules/filter/filter_item_component.hpp"
#include "gui/components/molecules/filter/filter_selectbox_component.hpp"
#include "gui/components/molecules/filter/filter_text_component.hpp"
#include "gui/components/molecules/form/form_checkbox_component.hpp"
#include "gui/components/molecules/form/form_item_component.hpp"
#include "gui/components/molecules/form/form_selectbox_component.hpp"
#include "gui/components/molecules/form/form_text_component.hpp"
#include "gui/components/organisms/calender/calender_input_component.hpp"
#include "gui_fakes.hpp"

namespace {

namespace box = kiv::gui::box;
using Build = std::function<void(kiv::gui::MOD, unsigned w, unsigned h, unsigned s)>;

// A child generator that yields an empty weak_ptr, so the item rows are built with no child.
const ChildGenerator nothing = [] { return std::weak_ptr<kiv::gui::DOM>(); };

struct Row {
    const char* name;
    Build build;
    const char* too_low;  // what the report ends with when the row is too low
    bool filter;          // has a button, so also a width check
};

// Every builder passes fixed colours and labels, so only w, h and s vary; the selectboxes' too-low
// report ends at "[CHECK BOOLEAN] FALSE" with nothing after it.
const std::vector<Row> rows = {
    {"FormItem",
     [](kiv::gui::MOD mod, unsigned w, unsigned h, unsigned s) {
         FormItemComponent(mod, w, h, 40, 40, 40, 255, box::CENTER, "日付", s, 255, 255, 255,
                           nothing);
     },
     "[CHECK BOOLEAN] FALSE: [FORM] form_height < title_c_size + text_c_size * 4 / 3", false},
    {"FormText",
     [](kiv::gui::MOD mod, unsigned w, unsigned h, unsigned s) {
         FormTextComponent(mod, w, h, 40, 40, 40, 255, box::CENTER, "摘要", s, 255, 255, 255, 200,
                           200, 200, 255, 0, 0, 0);
     },
     "[CHECK BOOLEAN] FALSE: [FORM] form_height < title_c_size + text_c_size * 4 / 3", false},
    {"FormSelectbox",
     [](kiv::gui::MOD mod, unsigned w, unsigned h, unsigned s) {
         FormSelectboxComponent(mod, w, h, 40, 40, 40, 255, box::CENTER, "区分", s, 255, 255, 255,
                                200, 200, 200, 255, box::BOTTOM_LEFT, 0, 0, 0, 255, 255, 255, 255,
                                "share", {{1, "収益"}}, {0, "未選択"}, [](unsigned) {});
     },
     "[CHECK BOOLEAN] FALSE", false},
    {"FormCheckbox",
     [](kiv::gui::MOD mod, unsigned w, unsigned h, unsigned s) {
         FormCheckboxComponent(mod, w, h, 40, 40, 40, 255, box::CENTER, "有効", s, 255, 255, 255,
                               false, 255, 255, 255, [](bool) {});
     },
     "[CHECK BOOLEAN] FALSE: [FORM] form_height < form_c_size * 4 /3 + text_c_size * 4 / 3", false},
    {"FilterItem",
     [](kiv::gui::MOD mod, unsigned w, unsigned h, unsigned s) {
         FilterItemComponent(mod, w, h, 40, 40, 40, 255, "日付", s, 255, 255, 255, 200, 200, 200,
                             255, nothing, [] {});
     },
     "[CHECK BOOLEAN] FALSE: [FORM] form_height < title_c_size + text_c_size * 4 / 3", true},
    {"FilterText",
     [](kiv::gui::MOD mod, unsigned w, unsigned h, unsigned s) {
         FilterTextComponent(mod, w, h, 40, 40, 40, 255, "摘要", s, 255, 255, 255, 200, 200, 200,
                             255, 0, 0, 0, [](std::string) {});
     },
     "[CHECK BOOLEAN] FALSE: [FORM] form_height < title_c_size + text_c_size * 4 / 3", true},
    {"FilterSelectbox",
     [](kiv::gui::MOD mod, unsigned w, unsigned h, unsigned s) {
         FilterSelectboxComponent(mod, w, h, 40, 40, 40, 255, "区分", s, 255, 255, 255, 200, 200,
                                  200, 255, 0, 0, 0, 255, 255, 255, 255, "share", {{1, "収益"}},
                                  {0, "未選択"}, [](unsigned) {});
     },
     "[CHECK BOOLEAN] FALSE", true},
};

// The report of the check that stopped the build, or "" when it was built.
std::string build_report(const Build& build, kiv::gui::MOD mod, unsigned w, unsigned h,
                         unsigned s) {
    // run_check runs the build and keeps the failed check's report along with everything printed;
    // a non-empty report must be the only output, followed by a newline.
    const kiv::test::CheckRun run = kiv::test::run_check([&] { build(mod, w, h, s); });
    if (!run.report.empty()) {
        EXPECT_EQ(run.printed, run.report + "\n");
    }
    return run.report;
}

// The size test comes first, so the subtraction cannot wrap when the tail is longer than the text.
bool ends_with(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// The expected numbers follow s * 4 / 3 for a line and s * 8 / 3 for the minimum, each truncated
// after the product: 17 gives lines of 22 and 136 / 3 = 45, not twice 22.
TEST(FormRows, RefuseRowsLowerThanTwoLinesWithTheirOwnReport) {
    kiv::test::Services services;
    struct Height {
        unsigned s, h;
        bool fits;
    };
    // 18: lines of 24, at least 48; 17: lines of 22 but at least 45, not 44.
    const std::vector<Height> heights = {{18, 48, true}, {18, 47, false}, {18, 100, true},
                                         {17, 45, true}, {17, 44, false}, {16, 42, true},
                                         {16, 41, false}};
    for (const auto& row : rows) {
        for (const auto& c : heights) {
            // Width 300 leaves every filter row room beside its button, so only the height
            // decides.
            const std::string report = build_report(row.build, services.mod, 300, c.h, c.s);
            if (c.fits) {
                EXPECT_EQ(report, "") << row.name << " s=" << c.s << " h=" << c.h;
            } else {
                // A too-low row's report must end with that row's own tail and name the source
                // file of the row that checked it.
                EXPECT_TRUE(ends_with(report, row.too_low))
                    << row.name << " s=" << c.s << " h=" << c.h << ": " << report;
                // The report names the row's own source file.
                EXPECT_NE(report.find("_component.cpp"), std::string::npos) << report;
            }
        }
    }
}

// Height 48 at s 18 passes the height check, so any report here comes from the width: 25 passes,
// while 24 and 0 are refused because the width must exceed the button.
TEST(FormRows, FiltersRefuseAWidthThatLeavesNoRoomBesideTheButton) {
    kiv::test::Services services;
    for (const auto& row : rows) {
        if (!row.filter) continue;
        // s = 18: the button is 24 wide, so the input keeps w - 24.
        EXPECT_EQ(build_report(row.build, services.mod, 25, 48, 18), "") << row.name;
        for (unsigned w : {24u, 0u}) {
            EXPECT_TRUE(
                ends_with(build_report(row.build, services.mod, w, 48, 18),
                          "[CHECK BOOLEAN] FALSE: [FILTER] form_width <= text_c_size * 4 / 3"))
                << row.name << " w=" << w;
        }
    }
}

// The calendar input refuses a width below its text size of 22: 22 builds, while 21 reports "w <
// size".
TEST(FormRows, DateInputMustLeaveRoomForItsButton) {
    kiv::test::Services services;
    int factory_calls = 0;
    // The factory counts its calls and returns an opener that does nothing.
    const CalenderPickerWindowComponent::Factory factory =
        [&](CalenderPickerWindowComponent::DateCallback, std::chrono::year_month_day) {
            ++factory_calls;
            return CalenderPickerWindowComponent::Opener([] {});
        };
    // Height 29 and size 22 are fixed inside the builder, so build_report gets zeros for h and s
    // and only the width varies.
    const auto build = [&](unsigned w) {
        return build_report(
            [&](kiv::gui::MOD mod, unsigned width, unsigned, unsigned) {
                CalenderInputComponent(mod, width, 29, 200, 200, 200, 255, box::CENTER,
                                       std::chrono::year{2025} / 4 / 1, 22, 0, 0, 0, factory);
            },
            services.mod, w, 0, 0);
    };
    EXPECT_EQ(build(22), "");
    EXPECT_EQ(factory_calls, 1);
    EXPECT_TRUE(ends_with(build(21), "[CHECK BOOLEAN] FALSE: [CALENDER INPUT] w < size"));
    // The count stays at 1, so the width check stops the build before the factory is called.
    EXPECT_EQ(factory_calls, 1);
}
