// The statement panels on their own against the stand-in: the layout follows the tables'
// heights, a period with as many lines per category repaints the new figures without a new
// layout, and a failing service costs about one request and one message a second.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "atoms_scene.hpp"
#include "config/request.hpp"
#include "gui/components/organisms/financial_statement/financial_statement_table_panels_component.hpp"
#include "harness.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Scene;
using kiv::screen::step_until;

namespace {

struct StatementPanels : ::testing::Test {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;
    std::shared_ptr<FinancialStatementTablePanelsComponent> panels;

    void SetUp() override {
        h.set_root(
            [this](kiv::gui::MOD mod) {
                panels = std::make_shared<FinancialStatementTablePanelsComponent>(mod);
                return ChildGenerator(
                    Scene(mod, [this](Scene& s) { s.append_child(panels.get()); }));
            },
            1024, 650);
        h.step(2);
    }

    int statement_requests() {
        int count = 0;
        for (const auto& entry : control.requests())
            count += entry["path"].asString() == "/financial_statements/json";
        return count;
    }

    struct Frame {
        int x, y, w, h;
    };
    Frame frame(std::size_t i) const {
        const auto& place = panels->panel(i);
        return {place.x, place.y, static_cast<int>(place.w), static_cast<int>(place.h)};
    }
};

}  // namespace

TEST_F(StatementPanels, LayoutFollowsTheTablesAndSameCountsRepaintWithoutALayout) {
    // title rows only: left 1 + 29 + 23 + 29, right 1 + 29 + 23 + 29 + 23 + 29
    EXPECT_EQ(panels->get_scroll_height(), 134);
    EXPECT_EQ(frame(0).y, 1);
    EXPECT_EQ(frame(1).y, 52);
    EXPECT_EQ(frame(2).x, 523);
    EXPECT_EQ(frame(4).y, 104);

    const auto layouts = panels->get_layout_count();
    h.store().journal_closed_id = 1;
    ASSERT_TRUE(step_until(
        h, [&] { return panels->get_layout_count() > layouts; }, 300));
    h.step(3);
    h.screenshot("statement_panels_seeded.png");
    // 資産 over 費用 on the left; 負債, 資本, 収益 on the right, 23 apart
    EXPECT_EQ(frame(0).x, 0);
    EXPECT_EQ(frame(1).x, 0);
    EXPECT_EQ(frame(1).y, frame(0).h + 23);
    EXPECT_EQ(frame(2).x, 523);
    EXPECT_EQ(frame(3).y, frame(2).h + 23);
    EXPECT_EQ(frame(4).y, frame(2).h + 23 + frame(3).h + 23);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_GT(frame(i).h, 29) << "a line in category " << i;
    EXPECT_EQ(panels->get_scroll_height(),
              std::max(frame(0).h + 1 + frame(1).h + 23,
                       frame(2).h + 1 + frame(3).h + 23 + frame(4).h + 23));

    // another period of the same year with the same lines per category, other figures
    const std::string year = std::to_string(h.store().year.load() - 1);
    const std::string entry =
        R"({"id":0,"date":")" + year +
        R"(-05-01 00:00:00","debit_account_code":101,"debit_account_name":"",)"
        R"("debit_account_category":0,"debit_money":777000,"credit_account_code":401,)"
        R"("credit_account_name":"","credit_account_category":0,"credit_money":777000,)"
        R"("journal_description_id":0,"journal_description_name":"",)"
        R"("journal_description_classify":"","journal_description":"追加","valid":true,)"
        R"("always_on":false,"updated_at":""})";
    ASSERT_EQ(control.send(drogon::Post, "/journals/json", entry).status, 200);
    const unsigned second = control.compile(std::stoul(year), false);
    SDL_Surface* old_frame = SDL_DuplicateSurface(h.frame(h.main_window()));
    const auto layouts_before = panels->get_layout_count();
    const int requests_before = statement_requests();
    h.store().journal_closed_id = second;
    ASSERT_TRUE(step_until(
        h, [&] { return statement_requests() > requests_before; }, 300));
    // the 資産 total changed: its title row shows other pixels once the answer, which comes
    // after the request reached the service, has been taken up and painted
    const auto total_changed = [&] {
        SDL_Surface* now = h.frame(h.main_window());
        for (int y = 1; y < 30; ++y)
            for (int x = 250; x < 500; ++x) {
                const auto* a =
                    static_cast<const Uint32*>(old_frame->pixels) + y * old_frame->pitch / 4 + x;
                const auto* b = static_cast<const Uint32*>(now->pixels) + y * now->pitch / 4 + x;
                if (*a != *b) return true;
            }
        return false;
    };
    const bool changed = step_until(h, total_changed, 300);
    SDL_DestroySurface(old_frame);
    h.screenshot("statement_panels_same_counts.png");
    EXPECT_TRUE(changed) << "the new total was not painted";
    EXPECT_EQ(panels->get_layout_count(), layouts_before);
    EXPECT_TRUE(h.store().messages_snapshot().empty());
}

TEST_F(StatementPanels, AFailingServiceCostsAboutOneMessageASecond) {
    Json::Value fail;
    fail["status"] = 500;
    for (int i = 0; i < 40; ++i) control.next("/financial_statements/json", fail);
    h.store().journal_closed_id = 1;
    const auto start = std::chrono::steady_clock::now();
    const auto since_start = [&] { return std::chrono::steady_clock::now() - start; };
    // a few intervals, with a failure answered among them
    while ((since_start() < std::chrono::milliseconds(3500) ||
            h.store().messages_snapshot().empty()) &&
           since_start() < std::chrono::seconds(30))
        h.step();
    const auto messages = h.store().messages_snapshot();
    // the period's tries only: the panels' first fetch, for no period, went out before the start
    int requests = 0;
    for (const auto& entry : control.requests())
        requests += entry["path"].asString() == "/financial_statements/json" &&
                    entry["query"].asString() == "journal_closed_id=1";
    // The tries are the fetch interval apart at least, however slow the frames ran meanwhile:
    // counted against the time that did pass, not the time the loop meant to run.
    const auto passed = since_start();
    ASSERT_FALSE(messages.empty());
    const auto interval = std::chrono::milliseconds(kiv::config::request::fetch_interval_ms);
    EXPECT_LE(requests, passed / interval + 1)
        << "in " << passed / std::chrono::milliseconds(1) << " ms";
    EXPECT_LE(static_cast<int>(messages.size()), requests);
    for (const auto& m : messages) EXPECT_EQ(m.text, "HTTP STATUS CODE: 500");
    // other actions still reach the service: the web layer is free between the tries
    h.step(1);
    EXPECT_TRUE(step_until(
        h, [&] { return !h.mod().io_loop->io_busy(); }, 100));
}

TEST_F(StatementPanels, AnotherPeriodStartsAtTheTopTheSameLinesKeepThePlace) {
    // a period with more lines than the panels show at once
    const auto year = static_cast<unsigned>(h.store().year.load());
    control.seed_masters(year, 150, 0, 8);
    control.seed(year, 600);
    const unsigned first = control.compile(year, false);
    h.store().journal_closed_id = first;
    ASSERT_TRUE(step_until(
        h, [&] { return panels->get_scroll_height() > 650 * 2; }, 300));
    h.step(3);
    auto* scroll = panels->get_rows().get_scroll();
    h.wheel(500, 300, 0, -8);
    h.step(3);
    const int scrolled = scroll->offset_y;
    ASSERT_LT(scrolled, 0);

    // the same lines fetched again
    auto placed = panels->get_placing_count();
    h.store().set_version("financial_statements", "fetched again");
    ASSERT_TRUE(step_until(
        h, [&] { return panels->get_placing_count() > placed; }, 300));
    h.step(2);
    EXPECT_EQ(scroll->offset_y, scrolled);

    // another period: other figures
    control.seed(year, 1);
    const unsigned second = control.compile(year, false);
    placed = panels->get_placing_count();
    h.store().journal_closed_id = second;
    ASSERT_TRUE(step_until(
        h, [&] { return panels->get_placing_count() > placed; }, 300));
    h.step(2);
    EXPECT_EQ(scroll->offset_y, 0);
    h.screenshot("statement_panels_another_period.png");
}
