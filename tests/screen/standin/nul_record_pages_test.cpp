// Records whose texts hold NUL bytes, as the service stores and lists them: the client that
// starts on them fills every page with the NULs drawn as the mark and keeps answering its
// page buttons. Each NUL record has a twin whose texts carry the mark itself, so that the two
// rows' cells must look alike.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "harness.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "utils/json.hpp"
#include "web/io_loop/io_loop.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;

namespace {

using namespace std::string_literals;

// The main header's page icons, 50-pixel cells from the left.
constexpr int nul_journal_x = 25, nul_description_x = 225, nul_account_item_x = 275,
              nul_header_y = 25;
// Every table lies under the 50-pixel header, with a 29-pixel header row and rows of 24.
int nul_page_row_top(int row) {
    return 50 + 29 + 24 * row;
}
// The journal table's "next page" button below its rows.
constexpr int nul_next_page_x = 548, nul_next_page_y = 680;
// The confirmation dialog (a window of its own): "実行".
constexpr int nul_exec_x = 96, nul_exec_y = 264;

// A cell's inside (its one-pixel border left out): the column's left edge and width.
struct NulPageCell {
    int x;
    int w;
};

std::vector<Rgba> nul_page_cell(const Harness& h, NulPageCell cell, int row) {
    std::vector<Rgba> pixels;
    for (int y = nul_page_row_top(row) + 1; y < nul_page_row_top(row) + 23; ++y)
        for (int x = cell.x + 1; x < cell.x + cell.w - 1; ++x) pixels.push_back(h.pixel(x, y));
    return pixels;
}

bool nul_page_inked(const std::vector<Rgba>& pixels) {
    int ink = 0;
    for (const Rgba& p : pixels) ink += p.r < 128 && p.g < 128 && p.b < 128 ? 1 : 0;
    return ink > 20;
}

// Row `row` holds the NUL record and the next row its twin with the marks: the cells of
// `texts` look alike and show glyphs, the cells of `apart` (the codes) differ.
bool nul_twins_shown(const Harness& h, int row, std::initializer_list<NulPageCell> texts,
                     NulPageCell apart) {
    for (const NulPageCell cell : texts) {
        const auto nul_row = nul_page_cell(h, cell, row);
        if (!nul_page_inked(nul_row) || nul_row != nul_page_cell(h, cell, row + 1)) return false;
    }
    return nul_page_cell(h, apart, row) != nul_page_cell(h, apart, row + 1);
}

struct NulRecordPages : ::testing::Test {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;

    void SetUp() override {
        post_records();
        // a list fetched before the posts is stale from now on and fetched again
        for (const char* resource : {"account_items", "journal_descriptions", "journals"})
            h.store().set_version(resource, "nul records posted");
    }

    void post_records() {
        const std::string y = std::to_string(h.store().year.load());
        const auto post = [&](const std::string& path, const std::string& body) {
            const auto reply = control.send(drogon::Post, path, body);
            EXPECT_EQ(reply.status, 200) << reply.body;
            return reply.json["id"].asUInt();
        };
        // the NUL record first, its twin with the mark next
        const char* marks[] = {"\\u0000", "\\u2400"};
        for (int twin = 0; twin < 2; ++twin) {
            const std::string m = marks[twin];
            const std::string code = std::to_string(98 + twin);
            post("/account_items/json", R"({"id":0,"year":)" + y + R"(,"code":)" + code +
                                            R"(,"name":"a)" + m +
                                            R"(c","category":3,"color":"#f6e3b4"})");
            const unsigned description =
                post("/journal_descriptions/json",
                     R"({"id":0,"prev_id":0,"year":)" + y + R"(,"rank":)" +
                         std::to_string(90 + twin) + R"(,"name":"摘)" + m + R"(要","classify":")" +
                         m + R"(分類","color":"#c6dbf0"})");
            post("/journals/json",
                 R"({"id":0,"date":")" + y + R"(-04-01 00:00:00","debit_account_code":)" + code +
                     R"(,"debit_account_name":"","debit_account_category":0,"debit_money":100,)"
                     R"("credit_account_code":101,"credit_account_name":"",)"
                     R"("credit_account_category":0,"credit_money":100,"journal_description_id":)" +
                     std::to_string(description) +
                     R"(,"journal_description_name":"","journal_description_classify":"",)"
                     R"("journal_description":"備)" +
                     m + R"(考","valid":true,"always_on":false,"updated_at":""})");
        }
    }

    // Clicks a page icon of the main header: the store's page follows.
    void open_page(int x, kiv::gui::page::MAIN page) {
        h.click(x, nul_header_y);
        ASSERT_TRUE(kiv::screen::step_until(
            h, [&] { return h.store().page == page; }, 100))
            << "page " << h.store().page << " after the click for " << page;
    }
    bool wait_for(const std::function<bool()>& condition) {
        return kiv::screen::step_until(h, condition, 2000);
    }
};

}  // namespace

// The client starts on the account-item page with the records there, then every page of the
// NUL records fills and the header's page icons keep working.
TEST_F(NulRecordPages, EveryPageFillsAndAnswersThePageButtons) {
    // account items: 21 of the demo, then code 98 "a\0c" and code 99 "a␀c"; the name and the
    // code columns
    const NulPageCell item_name{324, 300}, item_code{224, 100};
    EXPECT_TRUE(wait_for([&] { return nul_twins_shown(h, 21, {item_name}, item_code); }));
    h.screenshot("nul_record_account_items.png");

    // descriptions: 13 of the demo, then rank 90 "摘\0要" / "\0分類" and rank 91 with marks
    open_page(nul_description_x, kiv::gui::page::JOURNAL_DESCRIPTION);
    const NulPageCell description_name{200, 300}, description_classify{500, 346},
        description_rank{100, 100};
    EXPECT_TRUE(wait_for([&] {
        return nul_twins_shown(h, 13, {description_name, description_classify}, description_rank);
    }));
    h.screenshot("nul_record_descriptions.png");

    // journal entries: 61 of the demo, so the two are rows 13 and 14 of the third page; the
    // debit account's name and the entry's own text "備\0考". While a page is being built (after
    // the list came anew, too) the page bar is away and a click on "next" changes nothing: it is
    // made again until the third page shows them (on the last page "next" does nothing).
    open_page(nul_journal_x, kiv::gui::page::JOURNAL);
    const NulPageCell debit_name{120, 100}, debit_code{220, 60}, journal_text{640, 260};
    const auto journal_twins = [&] {
        return nul_twins_shown(h, 13, {debit_name, journal_text}, debit_code);
    };
    for (int click = 0; click < 10 && !kiv::screen::step_until(h, journal_twins, 100); ++click)
        h.click(nul_next_page_x, nul_next_page_y);
    EXPECT_TRUE(journal_twins());
    h.screenshot("nul_record_journals.png");

    open_page(nul_account_item_x, kiv::gui::page::ACCOUNT_ITEM);
    EXPECT_TRUE(wait_for([&] { return nul_twins_shown(h, 21, {item_name}, item_code); }));
    open_page(nul_description_x, kiv::gui::page::JOURNAL_DESCRIPTION);
}

// Only the picture changes: a row written back sends the name with the NUL the service sent.
TEST_F(NulRecordPages, ARowWrittenBackSendsTheNulAsItCame) {
    const NulPageCell item_name{324, 300}, item_code{224, 100};
    ASSERT_TRUE(wait_for([&] { return nul_twins_shown(h, 21, {item_name}, item_code); }));
    // a row refuses writes within 500 ms of its build
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    while (std::chrono::steady_clock::now() < end) h.step();
    control.clear_requests();
    const std::vector<std::string> open = h.windows();
    const std::set<std::string> before(open.begin(), open.end());
    h.click(824 + 19, nul_page_row_top(21) + 12);  // 更新
    std::string dialog;
    ASSERT_TRUE(wait_for([&] {
        for (const auto& window : h.windows())
            if (!before.contains(window)) dialog = window;
        return !dialog.empty();
    }));
    h.step(2);
    kiv::screen::click_in(h, dialog, nul_exec_x, nul_exec_y);
    Json::Value put;
    ASSERT_TRUE(wait_for([&] {
        for (const auto& entry : control.requests())
            if (entry["method"].asString() == "PUT") put = entry;
        return !put.isNull();
    }));
    EXPECT_EQ(put["path"].asString(), "/account_items/json");
    EXPECT_EQ(kiv::utils::parse_json(put["body"].asString())["name"].asString(), "a\0c"s);
}
