// An account item's name of 1,200 characters, and one of 1 MB, on the real pages against the
// stand-in, in a fiscal year of its own: the journal's name cell, the general ledger's account
// cell and the statement row draw it cut with the cut mark, the other account's name beside it
// whole, and no texture the engine holds is longer than a renderer takes.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cell_text.hpp"
#include "config/capture.hpp"
#include "harness.hpp"
#include "numbered_names.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"
#include "widgets_input.hpp"
#include "posted_journal.hpp"

using kiv::screen::Harness;

namespace {

struct LongNameCase {
    const char* name;
    unsigned characters;  // three bytes each
};

void PrintTo(const LongNameCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr unsigned long_code = 5001, short_code = 5002;
const std::string long_name_short = "現金";

// Where the two names stand: the entry's debit (the long one) and credit name cells of the
// journal's first row; the ledger's account and counter-account cells; the first statement
// line's name cell of 資産 (the long one) on the left and of 負債 on the right.
SDL_Rect long_name_row_cell(int x, int width, int row) {
    return {x + 1, 50 + 29 + 1 + 24 * row, width - 1, 23};
}
constexpr int journal_debit_name_x = 120, journal_credit_name_x = 380;
constexpr int ledger_account_x = 100, ledger_counter_x = 200;
constexpr SDL_Rect statement_long{1, 88, 248, 23}, statement_short{523 + 1, 88, 248, 23};

class LongNamePages : public ::testing::TestWithParam<LongNameCase> {
  protected:
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;
    kiv::screen::CellFont font{18.0F};
    unsigned year = static_cast<unsigned>(h.store().year.load()) + 1;
    unsigned closed_id = 0;

    void SetUp() override {
        ASSERT_TRUE(font.loaded());
        ASSERT_TRUE(kiv::screen::step_until(
            h, [&] { return !h.mod().io_loop->io_busy(); }, 500));
        ASSERT_EQ(account(long_code, kiv::screen::numbered_name(1, GetParam().characters), 3), 200);
        ASSERT_EQ(account(short_code, long_name_short, 4), 200);
        const Json::Value e = kiv::test::posted_journal(
            std::to_string(year) + "-05-01 00:00:00", long_code, short_code, 1000);
        ASSERT_EQ(control.send(drogon::Post, "/journals/json", e.toStyledString()).status, 200);
        closed_id = control.compile(year, false);
        h.store().year = static_cast<int>(year);
        h.store().refresh = true;
        h.step(2);
    }
    int account(unsigned code, const std::string& name, unsigned category) {
        Json::Value item;
        item["id"] = 0u;
        item["year"] = year;
        item["code"] = code;
        item["name"] = name;
        item["category"] = category;
        item["color"] = "#a0b0c0";
        return control.send(drogon::Post, "/account_items/json", item.toStyledString()).status;
    }
    // Shows the page and waits for the long cell to show its cut mark beside the short one drawn
    // whole: the rows come in their own time (their fetch, their page's worker, their capture),
    // and ink in a cell may still be the page before's.
    void expect_cut_beside_whole(const char* where, kiv::gui::page::MAIN page,
                                 const SDL_Rect& long_cell, const SDL_Rect& short_cell) {
        h.store().page = page;
        const auto cut = [&] { return kiv::screen::shows_cut_mark(h, h.main_window(), long_cell); };
        const auto whole = [&] {
            return kiv::screen::drawn_whole(h, h.main_window(), short_cell, long_name_short, font);
        };
        const bool shown = kiv::screen::step_until(h, [&] { return cut() && whole(); }, 600);
        h.screenshot(std::string("long_name_") + GetParam().name + "_" + where + ".png");
        EXPECT_TRUE(shown) << where;
        EXPECT_TRUE(cut()) << where;
        EXPECT_TRUE(whole()) << where;
        EXPECT_LE(kiv::screen::largest_texture_side(h.engine()),
                  int(kiv::config::capture::max_side))
            << where;
    }
};

}  // namespace

TEST_P(LongNamePages, TheLongNameIsCutWithItsMarkBesideAWholeOne) {
    expect_cut_beside_whole("journal", kiv::gui::page::JOURNAL,
                            long_name_row_cell(journal_debit_name_x, 100, 0),
                            long_name_row_cell(journal_credit_name_x, 100, 0));

    // The ledger's lines in the client's order: the long name's account line.
    h.store().journal_closed_id = closed_id;
    const Json::Value lines = control
                                  .send(drogon::Get, "/general_ledgers/json?journal_closed_id=" +
                                                         std::to_string(closed_id))
                                  .json;
    int row = 0;
    while (row < int(lines.size()) && lines[row]["account_code"].asUInt() != long_code) ++row;
    ASSERT_LT(row, int(lines.size()));
    expect_cut_beside_whole("ledger", kiv::gui::page::GENERAL_LEDGER,
                            long_name_row_cell(ledger_account_x, 100, row),
                            long_name_row_cell(ledger_counter_x, 100, row));

    expect_cut_beside_whole("statements", kiv::gui::page::FINANCIAL_STATEMENT, statement_long,
                            statement_short);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongNamePages,
                         ::testing::Values(LongNameCase{"1200", 1200},
                                           LongNameCase{"1mb", (1u << 20) / 3}),
                         [](const auto& info) { return "chars_" + std::string(info.param.name); });
