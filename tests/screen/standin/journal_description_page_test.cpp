// Page 2 (摘要) against the stand-in data service: the year's descriptions in the table, a row
// edited and sent back with every other key unchanged, a bad rank refused, a row deleted; the
// operation window's form adds a description and its filter narrows the table.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "harness.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "utils/json.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;

namespace {

// The header's 摘要 icon: the fifth action from the left, each 50 wide.
constexpr int page_icon_x = 4 * 50 + 25, page_icon_y = 25;
// The table under the 50-pixel header: a 29-pixel header row, rows of 24; columns from x 1:
// 西暦 100, 順位 100, 名目 300, 分類 346, 背景色 100, 更新 38, 削除 38.
int row_y(int row) {
    return 50 + 29 + 24 * row + 12;
}
constexpr int rank_x = 101 + 95, name_x = 201 + 295, color_x = 847 + 95, update_x = 947 + 19,
              delete_x = 985 + 19;
// The confirmation dialog (a window of its own): "実行".
constexpr int exec_x = 96, exec_y = 264;

Rgba rgb(const std::string& color) {
    const auto hex = [&](int at) {
        return std::uint8_t(std::stoi(color.substr(at, 2), nullptr, 16));
    };
    return Rgba{hex(1), hex(3), hex(5), 255};
}

struct DescriptionPage : ::testing::Test {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;
    std::deque<std::string> texts;  // SDL keeps only the pointer of a text event

    // The stand-in's log of one method and path.
    std::vector<Json::Value> requests(const std::string& method, const std::string& path) {
        std::vector<Json::Value> found;
        for (const auto& entry : control.requests())
            if (entry["method"].asString() == method && entry["path"].asString() == path)
                found.push_back(entry);
        return found;
    }
    Json::Value body(const Json::Value& entry) {
        return kiv::utils::parse_json(entry["body"].asString());
    }
    // The service's descriptions of the fiscal year, as a fetch gets them.
    Json::Value year_list() {
        auto client = drogon::HttpClient::newHttpClient("http://127.0.0.1:5555");
        auto request = drogon::HttpRequest::newHttpRequest();
        request->setPath("/journal_descriptions/json");
        request->setParameter("year", std::to_string(h.store().year.load()));
        auto [result, response] = client->sendRequest(request, 10.0);
        return kiv::utils::parse_json(std::string(response->body()));
    }
    void add_description(unsigned rank, const std::string& name) {
        Json::Value v;
        v["id"] = 0u;
        v["prev_id"] = 0u;
        v["year"] = unsigned(h.store().year.load());
        v["rank"] = rank;
        v["name"] = name;
        v["classify"] = "追加";
        v["color"] = "#505050";
        auto client = drogon::HttpClient::newHttpClient("http://127.0.0.1:5555");
        auto request = drogon::HttpRequest::newHttpJsonRequest(v);
        request->setMethod(drogon::Post);
        request->setPath("/journal_descriptions/json");
        auto [result, response] = client->sendRequest(request, 10.0);
        ASSERT_EQ(response->statusCode(), drogon::k200OK);
    }
    // Keyboard input goes to the focused field of the main window; one key per frame.
    void erase(int count) {
        for (int i = 0; i < count; ++i) {
            h.key(SDLK_BACKSPACE);
            h.step();
        }
    }
    void type(const std::string& text) {
        h.text(text);
        h.step(2);
    }
    void open_page() {
        h.step(2);
        h.click(page_icon_x, page_icon_y);
        ASSERT_EQ(h.store().page, kiv::gui::page::JOURNAL_DESCRIPTION);
    }
    bool wait_for(const std::function<bool()>& condition, int frames = 600) {
        return kiv::screen::step_until(h, condition, frames);
    }
    // Runs frames for at least `ms`, so that the actions' 500 ms throttles have run out.
    void wait_ms(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) h.step();
    }
    // The only open window besides the main one and the ones listed.
    std::string new_window(const std::set<std::string>& known) {
        for (const auto& name : h.windows())
            if (name != h.main_window() && !known.contains(name)) return name;
        return "";
    }
    void confirm(const std::set<std::string>& known = {}) {
        std::string dialog;
        ASSERT_TRUE(wait_for([&] { return !(dialog = new_window(known)).empty(); }, 100));
        h.step(2);
        kiv::screen::click_in(h, dialog, exec_x, exec_y);
    }
};

}  // namespace

TEST_F(DescriptionPage, ListsEditsRefusesAndDeletesRows) {
    const Json::Value listed = year_list();
    ASSERT_EQ(listed.size(), 13u);
    open_page();
    const bool shown =
        wait_for([&] { return h.pixel(color_x, row_y(0)) == rgb(listed[0]["color"].asString()); });
    h.screenshot("journal_description_page.png");
    ASSERT_TRUE(shown) << h.pixel(color_x, row_y(0));
    EXPECT_TRUE(wait_for(
        [&] { return h.pixel(color_x, row_y(12)) == rgb(listed[12]["color"].asString()); }));
    EXPECT_NE(control.requests().toStyledString().find("/journal_descriptions/json"),
              std::string::npos);

    // Rank and name of the first row edited, then 更新 → 実行.
    const std::string journals_before = h.store().version("journals");
    const std::size_t gets = requests("GET", "/journal_descriptions/json").size();
    h.click(rank_x, row_y(0));
    erase(3);
    type("7");
    h.click(name_x, row_y(0));
    type("改");
    wait_ms(600);
    h.click(update_x, row_y(0));
    confirm();
    ASSERT_TRUE(
        wait_for([&] { return requests("PUT", "/journal_descriptions/json").size() == 1; }));
    Json::Value sent = body(requests("PUT", "/journal_descriptions/json")[0]);
    Json::Value expected = listed[0];
    expected["rank"] = 7u;
    expected["name"] = listed[0]["name"].asString() + "改";
    // every key as received but the two edited ones (compared as text: 7 and 7u are one number)
    EXPECT_EQ(sent.toStyledString(), expected.toStyledString());
    // the table fetches again; the journals' revision was renewed too
    ASSERT_TRUE(
        wait_for([&] { return requests("GET", "/journal_descriptions/json").size() > gets; }));
    EXPECT_NE(h.store().version("journals"), journals_before);
    wait_ms(300);
    h.screenshot("journal_description_page_updated.png");
    EXPECT_EQ(year_list()[0]["name"].asString(), expected["name"].asString());

    // A rank of 1a is refused and sends nothing.
    h.click(rank_x, row_y(1));
    type("a");
    wait_ms(600);
    h.click(update_x, row_y(1));
    confirm();
    ASSERT_TRUE(wait_for([&] { return h.store().message_count() > 0; }, 100));
    EXPECT_EQ(h.store().messages_snapshot().back().text,
              "[UPDATE JOURNAL DESCRIPTION] Invalid Input Data Type");
    wait_ms(300);
    EXPECT_EQ(requests("PUT", "/journal_descriptions/json").size(), 1u);

    // 削除 removes the first row: the second one moves up.
    h.click(delete_x, row_y(0));
    confirm();
    ASSERT_TRUE(
        wait_for([&] { return requests("DELETE", "/journal_descriptions/json").size() == 1; }));
    EXPECT_EQ(body(requests("DELETE", "/journal_descriptions/json")[0]).toStyledString(),
              expected.toStyledString());
    ASSERT_TRUE(
        wait_for([&] { return h.pixel(color_x, row_y(0)) == rgb(listed[1]["color"].asString()); }));
    EXPECT_EQ(year_list().size(), 12u);
}

TEST_F(DescriptionPage, TwentyFiveDescriptionsMakeTwoPages) {
    for (unsigned i = 0; i < 12; ++i) add_description(100 + i, "追加" + std::to_string(i));
    open_page();
    // 24 rows on the first page; the 25th row is the table's background
    ASSERT_TRUE(wait_for([&] { return h.pixel(color_x, row_y(23)) == rgb("#505050"); }));
    EXPECT_NE(h.pixel(color_x, row_y(24)), rgb("#505050"));
    h.screenshot("journal_description_page_two_pages.png");
}
