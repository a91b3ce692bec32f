// The general-ledger page (5) and the financial-statement page (6) against the stand-in data
// service, in the fiscal year before this one, which holds the seeded closed period (id 1):
// 42 ledger lines, statement lines in all five categories, an account name with a comma.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"
#include "widgets_input.hpp"

using kiv::screen::click_in;
using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::step_until;
namespace page = kiv::gui::page;

namespace {

constexpr int ledger_nav_x = 125, statement_nav_x = 175, nav_y = 25;
// the operation window's header: title, 集計日, 抽出 (ledger only), CSV; close on the right
constexpr int select_x = 60, filter_x = 100, close_x = 492, header_y = 20;
int csv_x(bool ledger) { return ledger ? 140 : 100; }
// the first closed-period button, under the 40-pixel header
constexpr int period_x = 10, period_y = 46;

struct ClosedPeriodPages : ::testing::Test {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;

    void SetUp() override {
        h.step(2);
        // the fiscal year before this one: a fiscal-year change as the selector makes it
        h.store().year = h.store().year - 1;
        h.store().refresh = true;
        h.step(2);
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : h.store().messages_snapshot()) texts.push_back(m.text);
        return texts;
    }

    // Queries of the GETs received on `path`, oldest first.
    std::vector<std::string> queries(const std::string& path) {
        std::vector<std::string> found;
        for (const auto& entry : control.requests())
            if (entry["path"].asString() == path) found.push_back(entry["query"].asString());
        return found;
    }

    // Presses a page's navigation button while the page is shown (opens its operation window)
    // and returns the window's name.
    std::string open_operation_window(int nav_x) {
        const auto before = h.windows();
        h.click(nav_x, nav_y);
        std::string opened;
        step_until(h, [&] {
            for (const auto& w : h.windows())
                if (std::find(before.begin(), before.end(), w) == before.end()) opened = w;
            return !opened.empty();
        }, 20);
        h.step(2);
        return opened;
    }

    bool window_open(const std::string& window) {
        const auto all = h.windows();
        return std::find(all.begin(), all.end(), window) != all.end();
    }

    // The operation window on the closed-period picker, the seeded period chosen.
    void choose_seeded_period(const std::string& window) {
        ASSERT_TRUE(step_until(h, [&] { return !queries("/journal_closed/json").empty(); }, 300));
        h.step(5);
        click_in(h, window, period_x, period_y);
        ASSERT_EQ(h.store().journal_closed_id.load(), 1u);
    }
};

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(ClosedPeriodPages, Explore) {
    h.click(ledger_nav_x, nav_y);
    ASSERT_TRUE(step_until(h, [&] { return !queries("/general_ledgers/json").empty(); }, 300));
    h.step(5);
    h.screenshot("ledger_page_empty.png");
    const std::string window = open_operation_window(ledger_nav_x);
    ASSERT_FALSE(window.empty());
    choose_seeded_period(window);
    h.screenshot(window, "ledger_operation_picker.png");
    ASSERT_TRUE(step_until(h, [&] {
        return queries("/general_ledgers/json").back() == "journal_closed_id=1";
    }, 300));
    h.step(20);
    h.screenshot("ledger_page_1.png");
    click_in(h, window, filter_x, header_y);
    h.step(5);
    h.screenshot(window, "ledger_operation_filter.png");
    h.click(statement_nav_x, nav_y);
    h.step(5);
    ASSERT_TRUE(step_until(h, [&] {
        return !queries("/financial_statements/json").empty() &&
               queries("/financial_statements/json").back() == "journal_closed_id=1";
    }, 300));
    h.step(10);
    h.screenshot("statement_page_1.png");
    EXPECT_TRUE(messages().empty()) << messages().front();
}
