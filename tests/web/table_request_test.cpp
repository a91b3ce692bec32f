// The table machinery's requests against the stand-in service: the list fetch into a holder,
// row PUT and DELETE with their revision callbacks, failures, the time-out, and a fetch that
// outlives the table that posted it.
#include <gtest/gtest.h>
#include <json/writer.h>

#include "config/request.hpp"
#include "format/quorvel/account_item.hpp"
#include "utils/json.hpp"
#include "web/callback/format/fetch_when_due.hpp"
#include "web/callback/format/pplx_delete_format_callback.hpp"
#include "web/callback/format/pplx_get_format_decoration_table_callback.hpp"
#include "web/callback/format/pplx_update_format_callback.hpp"
#include "web/request/put_delete_format.hpp"
#include "web_environment.hpp"

namespace kiv::test {

namespace {

using kiv::format::AccountItem;
using Holder = kiv::web::callback::pplx::GetFormatCallback<AccountItem>;

std::string list_path() {
    return "/account_items/json?year=" + std::to_string(web().store->year.load());
}

void run(std::function<void()> task, Timer& timer,
         std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    ASSERT_FALSE(web().io->io_busy());
    timer.suspend();
    web().io->post(std::move(task));
    ASSERT_TRUE(wait_for_end(timer, limit));
}

class TableRequests : public ::testing::Test {
  protected:
    void SetUp() override {
        web().control->reset();
        first_message_ = web().store->message_count();
    }
    void TearDown() override { release_held(); }
    std::vector<std::string> new_messages() const {
        std::vector<std::string> texts;
        for (const auto& m : web().store->messages_snapshot()) texts.push_back(m.text);
        return {texts.begin() + static_cast<long>(first_message_), texts.end()};
    }
    Holder fetched() {
        Holder holder(web().mod, "account_items");
        Timer timer;
        run(kiv::web::fetch_format_task<AccountItem>(web().mod, timer, holder, list_path()), timer);
        return holder;
    }
    Json::Value last_http() {
        const Json::Value log = entries("http");
        return log[log.size() - 1];
    }
    std::size_t first_message_ = 0;
};

}  // namespace

TEST_F(TableRequests, AFetchFillsTheHolderAndMakesItCurrent) {
    bool followed = false;
    Holder holder(web().mod, "account_items");
    EXPECT_FALSE(holder.is_current());
    Timer timer;
    run(kiv::web::fetch_format_task<AccountItem>(web().mod, timer, holder, list_path(),
                                                 [&followed] { followed = true; }),
        timer);
    EXPECT_TRUE(followed);
    EXPECT_TRUE(timer.running());
    EXPECT_TRUE(holder.is_current());
    ASSERT_GT(holder.get_rows()->size(), 0u);
    EXPECT_EQ(last_http()["path"].asString(), "/account_items/json");
    EXPECT_TRUE(new_messages().empty());
}

// The list fetch on its own: one record per element in the array's order (none for a year
// without records), and a status other than 200 thrown to the request's guard.
TEST_F(TableRequests, TheListFetchKeepsTheArraysOrderAndThrowsAStatus) {
    const kiv::gui::MOD mod = web().mod;
    using Fetched = std::optional<std::list<AccountItem>>;
    const auto fetch = [mod](std::string path, std::shared_ptr<Fetched> into, Timer timer) {
        return kiv::web::request_task(mod, timer, [mod, path, into]() -> drogon::Task<void> {
            auto list = kiv::web::fetch_format_list<AccountItem>(mod.io_loop->request, path);
            *into = co_await list;
        });
    };
    const std::pair<std::string, bool> paths[] = {{list_path(), false},
                                                  {"/account_items/json?year=1999", true}};
    for (const auto& [path, empty] : paths) {
        SCOPED_TRACE(path);
        const Json::Value array =
            kiv::utils::parse_json(web().control->send(drogon::Get, path).body);
        ASSERT_EQ(array.empty(), empty);
        auto fetched = std::make_shared<Fetched>();
        Timer timer;
        run(fetch(path, fetched, timer), timer);
        ASSERT_TRUE(*fetched);
        ASSERT_EQ((*fetched)->size(), array.size());
        Json::ArrayIndex index = 0;
        for (const AccountItem& item : **fetched) EXPECT_EQ(item.id, array[index++]["id"].asUInt());
    }
    EXPECT_TRUE(new_messages().empty());

    Json::Value failing;
    failing["status"] = 500;
    web().control->next("/account_items/json", failing);
    auto fetched = std::make_shared<Fetched>();
    Timer timer;
    run(fetch(list_path(), fetched, timer), timer);
    EXPECT_FALSE(*fetched);
    EXPECT_EQ(new_messages(), std::vector<std::string>{"HTTP STATUS CODE: 500"});
}

// Two owners of the year's account items (the table and a picker) hold one list: the first
// owner's first fetch goes out at once, the other asks nothing while the list is current, and
// after a write one fetch, by whichever owner comes first, serves both.
TEST_F(TableRequests, OwnersOfASharedListFetchItOncePerRevision) {
    const kiv::gui::MOD mod = web().mod;
    const auto step = [mod](kiv::web::FetchThrottle& throttle, const Holder& holder) {
        return kiv::web::fetch_year_list_when_due(mod, throttle, holder,
                                                  "/account_items/json?year=");
    };
    const auto gets = [] {
        unsigned n = 0;
        for (const auto& r : entries("http"))
            n += r["method"] == "GET" && r["path"] == "/account_items/json";
        return n;
    };
    kiv::web::FetchThrottle table_throttle, picker_throttle;
    const Holder table = Holder::shared(mod, "account_items");
    const Holder picker = Holder::shared(mod, "account_items");
    ASSERT_FALSE(web().io->io_busy());
    EXPECT_TRUE(step(table_throttle, table)) << "the first fetch waits no interval";
    ASSERT_TRUE(wait_until([] { return !web().io->io_busy(); }));
    EXPECT_FALSE(step(picker_throttle, picker));
    EXPECT_EQ(gets(), 1u);
    EXPECT_EQ(picker.get_rows(), table.get_rows());

    AccountItem record = table.get_rows()->front();
    record.json["name"] = "現金（改）";
    Timer timer;
    run(kiv::web::update_format_task(
            mod, timer, record, "/account_items/json",
            [mod] { kiv::web::callback::pplx::UpdateFormatCallback{mod}("account_items"); }),
        timer);
    EXPECT_FALSE(table.is_current());
    EXPECT_TRUE(step(picker_throttle, picker));
    ASSERT_TRUE(wait_until([] { return !web().io->io_busy(); }));
    EXPECT_TRUE(table.is_current());
    EXPECT_FALSE(step(table_throttle, table));
    EXPECT_EQ(gets(), 2u);
    bool renamed = false;
    for (const auto& item : *table.get_rows())
        if (item.id == record.id) renamed = item.name == "現金（改）";
    EXPECT_TRUE(renamed);
}

// Another write lands while the service holds the fetch's answer, built before that write: the
// list the fetch brings is the older data, so the holder must stay stale until a fetch that
// started after the write has stored the renamed item.
TEST_F(TableRequests, AWriteLandingMidFetchLeavesTheListStaleUntilFetchedAgain) {
    const std::string path = list_path();
    const Json::Value items = kiv::utils::parse_json(web().control->send(drogon::Get, path).body);
    ASSERT_TRUE(items.isArray() && !items.empty());
    Json::Value renamed = items[0];
    renamed["name"] = "現金（途中）";
    const auto named = [&](const Holder& holder) {
        for (const auto& item : *holder.get_rows())
            if (item.id == renamed["id"].asUInt()) return std::string(item.name);
        return std::string();
    };
    const auto gets = [] {
        unsigned n = 0;
        for (const auto& r : entries("http"))
            n += r["method"] == "GET" && r["path"] == "/account_items/json";
        return n;
    };
    // built when the fetch arrives, sent when let go
    Json::Value held;
    held["delay"] = true;
    web().control->next("/account_items/json", held, "GET");
    web().control->clear_requests();

    Holder holder(web().mod, "account_items");
    Timer timer;
    timer.suspend();
    web().io->post(kiv::web::fetch_format_task<AccountItem>(web().mod, timer, holder, path));
    ASSERT_TRUE(wait_until([&] { return gets() == 1; }));
    ASSERT_EQ(web()
                  .control
                  ->send(drogon::Put, "/account_items/json",
                         Json::writeString(Json::StreamWriterBuilder(), renamed))
                  .status,
              200);
    kiv::web::callback::pplx::UpdateFormatCallback{web().mod}("account_items");
    ASSERT_TRUE(wait_until([] { return web().control->held().open == 1; }));
    EXPECT_EQ(web().control->release(), 1u);
    ASSERT_TRUE(wait_for_end(timer));
    ASSERT_FALSE(holder.get_rows()->empty());
    EXPECT_NE(named(holder), "現金（途中）");
    EXPECT_FALSE(holder.is_current()) << "the older list was taken as current";

    run(kiv::web::fetch_format_task<AccountItem>(web().mod, timer, holder, path), timer);
    EXPECT_TRUE(holder.is_current());
    EXPECT_EQ(named(holder), "現金（途中）");
    EXPECT_TRUE(new_messages().empty());
}

TEST_F(TableRequests, PutSendsEveryMemberAndRenewsOnlyItsResource) {
    Holder holder = fetched();
    Json::Value original = json_of(holder.get_rows()->front());
    original["memo"] = "kept";  // a member the record does not name
    AccountItem record(original);
    // longer than a record holds inline: read back, it sits in a block the list shares
    const std::string renamed = "現金（改）普通預金から振替";
    record.json["name"] = renamed;

    const std::string journals = web().store->version("journals");
    const std::string before = web().store->version("account_items");
    Timer timer;
    const kiv::gui::MOD mod = web().mod;
    testing::internal::CaptureStdout();
    run(kiv::web::update_format_task(
            mod, timer, record, "/account_items/json",
            [mod] { kiv::web::callback::pplx::UpdateFormatCallback{mod}("account_items"); }),
        timer);
    const std::string out = testing::internal::GetCapturedStdout();

    const Json::Value put = last_http();
    EXPECT_EQ(put["method"].asString(), "PUT");
    const Json::Value body = kiv::utils::parse_json(put["body"].asString());
    Json::Value expected = original;
    expected["name"] = renamed;
    EXPECT_EQ(body, expected);
    EXPECT_NE(out.find("\"memo\" : \"kept\""), std::string::npos);  // the body goes to stdout too
    EXPECT_NE(web().store->version("account_items"), before);
    EXPECT_EQ(web().store->version("journals"), journals);
    EXPECT_FALSE(holder.is_current());
    EXPECT_TRUE(timer.running());

    // the service kept the unknown member: it comes back with the list, and the entry read
    // from it sends back exactly what was stored
    Holder again = fetched();
    const AccountItem* read = nullptr;
    for (const auto& item : *again.get_rows())
        if (item.id == record.id) read = &item;
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->name, renamed);
    run(kiv::web::update_format_task(mod, timer, *read, "/account_items/json", [] {}), timer);
    EXPECT_EQ(kiv::utils::parse_json(last_http()["body"].asString()), expected);
}

TEST_F(TableRequests, DeleteCarriesTheOriginalObject) {
    Holder holder = fetched();
    const AccountItem record = holder.get_rows()->back();
    const kiv::gui::MOD mod = web().mod;
    Timer timer;
    run(kiv::web::delete_format_task(
            mod, record, timer, "/account_items/json",
            [mod] { kiv::web::callback::pplx::DeleteFormatCallback{mod}("account_items"); }),
        timer);
    const Json::Value sent = last_http();
    EXPECT_EQ(sent["method"].asString(), "DELETE");
    EXPECT_EQ(kiv::utils::parse_json(sent["body"].asString()), json_of(record));
    Holder again = fetched();
    EXPECT_EQ(again.get_rows()->size() + 1, holder.get_rows()->size());
}

TEST_F(TableRequests, AFailedWriteRenewsNothingAndFreesTheRow) {
    Holder holder = fetched();
    const std::string before = web().store->version("account_items");
    Json::Value next;
    next["status"] = 500;
    web().control->next("/account_items/json", next, "PUT");
    const kiv::gui::MOD mod = web().mod;
    Timer timer;
    run(kiv::web::update_format_task(
            mod, timer, holder.get_rows()->front(), "/account_items/json",
            [mod] { kiv::web::callback::pplx::UpdateFormatCallback{mod}("account_items"); }),
        timer);
    EXPECT_EQ(new_messages(), std::vector<std::string>{"HTTP STATUS CODE: 500"});
    EXPECT_EQ(web().store->version("account_items"), before);
    EXPECT_TRUE(timer.running());
}

TEST_F(TableRequests, AFailedFetchKeepsTheRowsAndGivesOneMessage) {
    Holder holder = fetched();
    const auto rows = holder.get_rows();
    holder.update_version();
    Json::Value next;
    next["status"] = 500;
    web().control->next("/account_items/json", next);
    Timer timer;
    run(kiv::web::fetch_format_task<AccountItem>(web().mod, timer, holder, list_path()), timer);
    EXPECT_EQ(new_messages(), std::vector<std::string>{"HTTP STATUS CODE: 500"});
    EXPECT_EQ(holder.get_rows(), rows);
    EXPECT_FALSE(holder.is_current());
    EXPECT_TRUE(timer.running());
    EXPECT_FALSE(web().io->io_busy());
}

// The table and its model go while their fetch is held by the service, as when the fiscal year
// changes: the fetch ends on shared state only.
TEST_F(TableRequests, AFetchOutlivesTheTableThatPostedIt) {
    Json::Value next;
    next["delay"] = true;
    web().control->next("/account_items/json", next);
    Timer timer;
    {
        Holder holder(web().mod, "account_items");
        // the model only: its pages are never built here
        struct NoPage {};
        auto model = std::make_unique<
            kiv::web::callback::pplx::GetFormatDecorationTableCallback<AccountItem, NoPage>>(
            web().mod, [](std::list<AccountItem>) { return std::make_unique<NoPage>(); }, 24);
        timer.suspend();
        web().io->post(kiv::web::fetch_format_task<AccountItem>(
            web().mod, timer, holder, list_path(), model->mark_stale_fc()));
        web().store->refresh = true;
    }
    ASSERT_TRUE(wait_until([] { return web().control->held().open == 1; }));
    EXPECT_EQ(web().control->release(), 1u);
    ASSERT_TRUE(wait_for_end(timer));
    web().store->refresh = false;
    EXPECT_TRUE(new_messages().empty());
}

TEST_F(TableRequests, ARequestWithoutAnAnswerTimesOutWithAMessageAndTheNextGoesThrough) {
    // held past the next request's own time-out: only a new connection can answer that one
    Json::Value next;
    next["delay"] = 3 * kiv::config::request::timeout_seconds;
    web().control->next("/account_items/json", next);
    Holder holder(web().mod, "account_items");
    Timer timer;
    const auto started = std::chrono::steady_clock::now();
    run(kiv::web::fetch_format_task<AccountItem>(web().mod, timer, holder, list_path()), timer,
        std::chrono::seconds(60));
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, std::chrono::seconds(29));
    EXPECT_EQ(new_messages(), std::vector<std::string>{"Timeout"});
    EXPECT_TRUE(timer.running());
    EXPECT_FALSE(web().io->io_busy());

    // the very next request reaches the service and is answered at once
    web().control->clear_requests();
    run(kiv::web::fetch_format_task<AccountItem>(web().mod, timer, holder, list_path()), timer,
        std::chrono::seconds(5));
    EXPECT_TRUE(holder.is_current());
    EXPECT_FALSE(holder.get_rows()->empty());
    EXPECT_EQ(new_messages(), std::vector<std::string>{"Timeout"});
    EXPECT_EQ(entries("http").size(), 1u);
}

}  // namespace kiv::test
