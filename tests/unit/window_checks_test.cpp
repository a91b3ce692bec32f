// Closing an owner's picker windows, and where the window-id checks of the list pickers and of
// the operation windows report from.
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <map>
#include <string>

#include "cout_capture.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_picker_window_component.hpp"
#include "gui/components/organisms/picker/close_picker_windows.hpp"
#include "gui/components/pages/journal_description/journal_description_operation_page_component.hpp"
#include "gui_fakes.hpp"

namespace {

using kiv::gui::picker::close_known_picker_windows;
using kiv::gui::picker::close_picker_windows;
using Windows = std::map<std::string, bool>;

// The report of the failed check `act` ends with ("" when none), which must also be the one
// line it wrote to standard output.
std::string picker_check_report(const std::function<void()>& act) {
    const kiv::test::CheckRun run = kiv::test::run_check(act);
    EXPECT_EQ(run.printed, run.report.empty() ? "" : run.report + "\n");
    return run.report;
}

std::string not_found_at(const std::string& file, long line) {
    return "(" + file + "," + std::to_string(line) + "):[CONTAINS] KEY NOT FOUND ";
}

}  // namespace

TEST(PickerWindows, ClosingChecksEachIdInTurnAndReportsAtTheCallersLine) {
    Windows windows{{"a", true}, {"b", true}, {"c", true}};
    close_picker_windows(windows, {"a", "b"}, "here");
    EXPECT_EQ(windows, (Windows{{"a", false}, {"b", false}, {"c", true}}));

    const long line = __LINE__ + 1;
    auto close_missing = [&] { close_picker_windows(windows, {"c", "x"}, "f"); };
    EXPECT_EQ(picker_check_report(close_missing), not_found_at("f", line));
    // the ids before the missing one are closed; the missing one is not entered
    EXPECT_EQ(windows, (Windows{{"a", false}, {"b", false}, {"c", false}}));
}

TEST(PickerWindows, ClosingTheKnownOnesSkipsAnIdTheMapDoesNotHold) {
    Windows windows{{"a", true}, {"b", true}};
    EXPECT_EQ(picker_check_report([&] { close_known_picker_windows(windows, {"x", "b"}); }), "");
    EXPECT_EQ(windows, (Windows{{"a", true}, {"b", false}}));
}

// A window id missing from the store's map: the opener and configure report at the fixed line
// numbers the log names for each picker's checks, not at line 0.
template <class Picker>
void expect_fixed_check_lines(Picker& picker, Store& store, const std::string& file, long opened,
                              long configured) {
    auto opener = picker.opener_factory()([](unsigned, std::string) {});
    EXPECT_EQ(picker_check_report(opener), "");
    EXPECT_TRUE(store.windows.at(picker.get_id()));
    store.windows.erase(picker.get_id());
    EXPECT_EQ(picker_check_report(opener), not_found_at(file, opened));
    EXPECT_EQ(picker_check_report([&] { picker.configure(); }), not_found_at(file, configured));
}

TEST(PickerWindows, TheListPickersReportTheirChecksAtTheirFixedLines) {
    kiv::test::Services services;
    AccountItemPickerWindowComponent items(services.mod);
    expect_fixed_check_lines(
        items, services.store,
        "src/gui/components/organisms/account_item/account_item_picker_window_component", 224, 246);
    std::string name;
    JournalDescriptionClassifyPickerWindowComponent classes(services.mod, &name);
    expect_fixed_check_lines(classes, services.store,
                             "src/gui/components/organisms/journal_description/"
                             "journal_description_classify_picker_window_component",
                             237, 257);
}

TEST(OperationWindows, APageWithFixedLinesReportsThemForItsWindowCheck) {
    const std::string file =
        "src/gui/components/pages/journal_description/journal_description_operation_page_component";
    namespace mode = kiv::gui::journal_description;
    for (auto [shown, line] : {std::pair{mode::CLOSED, 81L}, std::pair{mode::FORM, 74L}}) {
        kiv::test::Services services;
        services.store.page = kiv::gui::page::JOURNAL_DESCRIPTION;
        auto current = shown;
        JournalDescriptionOperationPageComponent page(
            services.mod, &current, [](auto) {}, [](auto) {});
        // the window atom checks the id itself once a revision: let it, then lose the id
        page.configure();
        services.store.windows.erase(page.get_id());
        EXPECT_EQ(picker_check_report([&] { page.configure(); }), not_found_at(file, line));
    }
}
