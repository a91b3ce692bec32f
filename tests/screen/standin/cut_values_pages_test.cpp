// Codes and amounts that may not fit their cells, on the real pages against the stand-in: the
// journal, the subsidiary book, the general ledger and the statements, in a fiscal year of their
// own with account codes of 4, 5, 6 and 10 digits and an amount of 2,147,483,647. Read from the
// pixels: a value drawn whole shows as wide as its text, a value that is cut ends in the cut
// mark, and 123456 is never drawn like 1234.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cell_text.hpp"
#include "config/capture.hpp"
#include "harness.hpp"
#include "ink_marks.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "utils/json.hpp"
#include "web/io_loop/io_loop.hpp"
#include "widgets_input.hpp"
#include "posted_journal.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;

namespace {

// The year's account items: (code, name, category) with categories 3 資産, 4 負債, 2 費用, 1 収益.
struct CutValuesAccount {
    unsigned code;
    const char* name;
    unsigned category;
};
constexpr CutValuesAccount cut_values_accounts[] = {
    {1234, "四桁", 3}, {12345, "五桁", 4}, {123456, "六桁", 2}, {4294967295u, "十桁", 1}};
constexpr int cut_values_most = 2147483647;

// The tables' geometry: body rows of 24 under the 29-pixel header row, itself under the
// 50-pixel main header, each cell inside the one-pixel lines of the grid at its left and top.
SDL_Rect cut_values_cell(int x, int width, int row) {
    return {x + 1, 50 + 29 + 1 + 24 * row, width - 1, 23};
}
// Journal and subsidiary-book columns: debit code, debit amount, credit code, credit amount. A
// code's text has the cell but for the picker's icon at its right end.
constexpr int debit_code_x = 220, debit_money_x = 280, credit_code_x = 480, credit_money_x = 540;
constexpr int code_w = 43, money_w = 100;
// The general ledger's amount columns.
constexpr int ledger_debit_x = 824, ledger_credit_x = 924;
// The statements: the first line of 資産 (left) and of 負債 (right), the amount in the second
// of the two 250-pixel columns of each 500-pixel panel.
constexpr int statement_line_y = 88, statement_amount_x = 251, statement_right_x = 523;

// One value's cell and what it should show.
struct ShownValue {
    const char* where;
    SDL_Rect cell;
    std::string text;
};

class CutValuesPages : public ::testing::Test {
  protected:
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;
    kiv::screen::CellFont font{18.0F};  // the tables' text size
    // A year with no records but these.
    unsigned year = static_cast<unsigned>(h.store().year.load()) + 1;
    unsigned closed_id = 0;

    void SetUp() override {
        ASSERT_TRUE(font.loaded()) << "the shipped font";
        wait_idle();
        for (const auto& a : cut_values_accounts) {
            Json::Value item;
            item["id"] = 0u;
            item["year"] = year;
            item["code"] = a.code;
            item["name"] = a.name;
            item["category"] = a.category;
            item["color"] = "#a0b0c0";
            ASSERT_EQ(post("/account_items/json", item), 200) << a.code;
        }
        Json::Value description;
        description["id"] = 0u;
        description["prev_id"] = 0u;
        description["year"] = year;
        description["rank"] = 1u;
        description["name"] = "桁の確認";
        description["classify"] = "確認";
        description["color"] = "#808080";
        ASSERT_EQ(post("/journal_descriptions/json", description), 200);
        const unsigned description_id =
            control.send(drogon::Get, "/journal_descriptions/json?year=" + std::to_string(year))
                .json[0]["id"]
                .asUInt();
        // Row 0: 1234 / 12345 at the largest amount; row 1: 123456 / 4294967295 at 1234.
        ASSERT_EQ(entry(1, 0, 1, cut_values_most, description_id), 200);
        ASSERT_EQ(entry(2, 2, 3, 1234, description_id), 200);
        closed_id = control.compile(year, false);
        ASSERT_GT(closed_id, 0u);
        h.store().year = static_cast<int>(year);
        h.store().refresh = true;
        h.step(2);
    }

    int post(const std::string& path, const Json::Value& record) {
        return control.send(drogon::Post, path, record.toStyledString()).status;
    }
    int entry(unsigned day, int debit, int credit, int money, unsigned description_id) {
        return post("/journals/json",
                    kiv::test::posted_journal(
                        std::to_string(year) + "-05-0" + std::to_string(day) + " 00:00:00",
                        cut_values_accounts[debit].code, cut_values_accounts[credit].code, money,
                        description_id));
    }
    void wait_idle() {
        ASSERT_TRUE(kiv::screen::step_until(
            h, [&] { return !h.mod().io_loop->io_busy(); }, 500));
    }
    bool drawn_whole(const ShownValue& v) const {
        return kiv::screen::drawn_whole(h, h.main_window(), v.cell, v.text, font);
    }
    bool shows_cut_mark(const ShownValue& v) const {
        return kiv::screen::shows_cut_mark(h, h.main_window(), v.cell);
    }
    // Whether two cells of one size show the same pixels.
    bool drawn_alike(const SDL_Rect& a, const SDL_Rect& b) const {
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x)
                if (h.pixel(a.x + x, a.y + y) != h.pixel(b.x + x, b.y + y)) return false;
        return true;
    }
    // Every value is drawn whole or shows that it is cut; the named ones as told.
    void expect_true_values(const std::vector<ShownValue>& values,
                            const std::vector<std::string>& whole,
                            const std::vector<std::string>& cut) {
        for (const auto& v : values) {
            const bool is_whole = drawn_whole(v), is_cut = shows_cut_mark(v);
            EXPECT_TRUE(is_whole || is_cut) << v.where << " " << v.text << ": cut without a mark";
            if (std::find(whole.begin(), whole.end(), v.text) != whole.end()) {
                EXPECT_TRUE(is_whole) << v.where << " " << v.text;
            }
            if (std::find(cut.begin(), cut.end(), v.text) != cut.end()) {
                EXPECT_TRUE(is_cut) << v.where << " " << v.text;
            }
        }
    }
    // Whether every value shows as expect_true_values wants it: the rows come in their own time
    // (their fetch, their page's worker, their capture), so a test waits for this before it checks.
    bool values_true(const std::vector<ShownValue>& values, const std::vector<std::string>& whole,
                     const std::vector<std::string>& cut) {
        for (const auto& v : values) {
            const bool is_whole = drawn_whole(v), is_cut = shows_cut_mark(v);
            if (!is_whole && !is_cut) return false;
            if (!is_whole && std::find(whole.begin(), whole.end(), v.text) != whole.end())
                return false;
            if (!is_cut && std::find(cut.begin(), cut.end(), v.text) != cut.end()) return false;
        }
        return true;
    }
};

// Journal and subsidiary-book rows: the codes and amounts of both entries.
std::vector<ShownValue> entry_values(const char* where) {
    return {
        {where, cut_values_cell(debit_code_x, code_w, 0), "1234"},
        {where, cut_values_cell(credit_code_x, code_w, 0), "12345"},
        {where, cut_values_cell(debit_code_x, code_w, 1), "123456"},
        {where, cut_values_cell(credit_code_x, code_w, 1), "4294967295"},
        {where, cut_values_cell(debit_money_x, money_w, 0), "2147483647"},
        {where, cut_values_cell(credit_money_x, money_w, 1), "1234"},
    };
}

}  // namespace

TEST_F(CutValuesPages, TheJournalTellsEveryCodeAndAmountApart) {
    h.store().page = kiv::gui::page::JOURNAL;
    const auto values = entry_values("journal");
    const std::vector<std::string> whole{"1234", "2147483647"}, cut{"4294967295"};
    EXPECT_TRUE(
        kiv::screen::step_until(h, [&] { return values_true(values, whole, cut); }, 600));
    h.screenshot("cut_values_journal.png");
    expect_true_values(values, whole, cut);
    EXPECT_FALSE(drawn_alike(values[0].cell, values[2].cell)) << "123456 drawn as 1234";
    EXPECT_FALSE(drawn_alike(values[0].cell, values[1].cell)) << "12345 drawn as 1234";
    EXPECT_LE(kiv::screen::largest_texture_side(h.engine()), int(kiv::config::capture::max_side));
}

TEST_F(CutValuesPages, TheSubsidiaryBookTellsEveryCodeAndAmountApart) {
    h.store().page = kiv::gui::page::SUBJOURNAL;
    h.step(5);
    // 選択 of the operation window, then the year's one description name.
    h.click(75, 25);
    std::string window;
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return !(window = kiv::screen::window_sized(h, 512, 384)).empty(); }, 30));
    kiv::screen::click_in(h, window, 60, 20);
    const Rgba ground{40, 40, 40, 255};
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return h.pixel(window, 10, 50) != ground; }, 400))
        << "the description's button";
    kiv::screen::click_in(h, window, 10, 50);
    const auto values = entry_values("subsidiary book");
    const std::vector<std::string> whole{"1234", "2147483647"}, cut{"4294967295"};
    EXPECT_TRUE(
        kiv::screen::step_until(h, [&] { return values_true(values, whole, cut); }, 600));
    h.screenshot("cut_values_subjournal.png");
    expect_true_values(values, whole, cut);
    EXPECT_FALSE(drawn_alike(values[0].cell, values[2].cell)) << "123456 drawn as 1234";
    EXPECT_FALSE(drawn_alike(values[0].cell, values[1].cell)) << "12345 drawn as 1234";
}

TEST_F(CutValuesPages, TheLedgerAndTheStatementsDrawTheLargestAmountTrue) {
    h.store().journal_closed_id = closed_id;
    h.store().page = kiv::gui::page::GENERAL_LEDGER;
    // The ledger's lines in the client's order: where each amount stands.
    const Json::Value lines = control
                                  .send(drogon::Get, "/general_ledgers/json?journal_closed_id=" +
                                                         std::to_string(closed_id))
                                  .json;
    ASSERT_EQ(lines.size(), 4u);
    std::vector<ShownValue> values;
    for (int row = 0; row < 4; ++row) {
        const Json::Value& line = lines[row];
        if (line["debit_money"].asInt() != 0)
            values.push_back({"ledger debit", cut_values_cell(ledger_debit_x, 100, row),
                              std::to_string(line["debit_money"].asInt())});
        if (line["credit_money"].asInt() != 0)
            values.push_back({"ledger credit", cut_values_cell(ledger_credit_x, 100, row),
                              std::to_string(line["credit_money"].asInt())});
    }
    ASSERT_FALSE(values.empty());
    const std::vector<std::string> whole{"1234", "2147483647"};
    EXPECT_TRUE(
        kiv::screen::step_until(h, [&] { return values_true(values, whole, {}); }, 600));
    h.screenshot("cut_values_ledger.png");
    expect_true_values(values, whole, {});

    // The statements: 資産 (1234, the largest amount) stands first on the left, 負債 (12345)
    // first on the right.
    h.store().page = kiv::gui::page::FINANCIAL_STATEMENT;
    const std::vector<ShownValue> statements = {
        {"assets",
         {statement_amount_x, statement_line_y, 248, 23},
         std::to_string(cut_values_most)},
        {"liabilities",
         {statement_right_x + statement_amount_x, statement_line_y, 248, 23},
         std::to_string(cut_values_most)},
    };
    // The service may book a liability as a negative amount: either way the whole figure.
    std::vector<ShownValue> shown = statements;
    const auto signed_whole = [&] {
        shown = statements;
        for (auto& v : shown)
            if (!drawn_whole(v)) v.text = "-" + v.text;
        return drawn_whole(shown[0]) && drawn_whole(shown[1]);
    };
    EXPECT_TRUE(kiv::screen::step_until(h, signed_whole, 600));
    h.screenshot("cut_values_statements.png");
    expect_true_values(shown, {shown[0].text, shown[1].text}, {});
    EXPECT_LE(kiv::screen::largest_texture_side(h.engine()), int(kiv::config::capture::max_side));
}
