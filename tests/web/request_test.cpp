// Request coroutines against the stand-in service: statuses, revisions, failures, cookies.
#include <gtest/gtest.h>

#include <list>
#include <mutex>

#include "config/batch_service.hpp"
#include "format/quorvel/journal.hpp"
#include "stderr_capture.hpp"
#include "utils/json.hpp"
#include "web/callback/format/pplx_insert_format_callback.hpp"
#include "web/request/read_answer.hpp"
#include "web/request/request_task.hpp"
#include "web/request/send.hpp"
#include "web_environment.hpp"

namespace kiv::test {

namespace {

// Shared by the request's coroutine, which fills journals when the posted task runs, and the test
// thread, which reads it after run returns. Both sides take the mutex. An unset journals is how
// the tests see that no list was handed over: every failure case below expects it still empty.
struct Fetched {
    std::mutex mutex;
    std::optional<std::vector<kiv::format::Journal>> journals;
};

// Built from the store's year when fetch is called. The init-capture below copies the path, so a
// task already made keeps its path if the year changes later.
std::string journals_path() {
    return "/journals/json?year=" + std::to_string(web().store->year.load());
}

// A journal fetch as the tables post it, through the given client (the data service's by default).
std::function<void()> fetch(std::shared_ptr<Fetched> into, Timer timer,
                            drogon::HttpClientPtr client = nullptr) {
    // Copied into the coroutine's captures by value, because the coroutine runs only when the
    // posted task runs, after fetch has returned.
    const kiv::gui::MOD mod = web().mod;
    // Only the fetch sets answer_is_read. insert and exchange pass no options and leave their
    // answers unread.
    kiv::web::RequestOptions read;
    read.answer_is_read = true;
    return kiv::web::request_task(
        mod, timer,
        [mod, into, client, path = journals_path()]() -> drogon::Task<void> {
            // A null client falls back to the data service's shared client. The refused-connection
            // case passes one made for a closed port. The shared request object is passed either
            // way.
            auto response = co_await kiv::web::request::send(
                client ? client : mod.io_loop->client, mod.io_loop->request, drogon::Get, path);
            // This is the reading step. The failure cases show that a body that is not JSON, is
            // not an array, or holds a record failing its check ends the request here with a
            // message.
            auto list = co_await kiv::web::request::read_answer<kiv::format::Journal>(response);
            // The lock is taken only after both awaits, and only for the assignment, so the test
            // thread never waits on network time.
            std::lock_guard lock(into->mutex);
            into->journals = std::move(list);
        },
        {}, read);
}

// A fixed entry dated 10 May of the store's year, 770 on both sides, with codes 551 and 101, which
// the service's account items of that year hold. The insert test looks for its description text in
// the posted body.
kiv::format::Journal new_journal() {
    kiv::format::Journal journal;
    journal.value["date"] = std::to_string(web().store->year.load()) + "-05-10 00:00:00";
    journal.value["debit_account_code"] = 551;
    journal.value["debit_account_name"] = "消耗品費";
    journal.value["debit_account_category"] = 2;
    journal.value["debit_money"] = 770;
    journal.value["credit_account_code"] = 101;
    journal.value["credit_account_name"] = "現金";
    journal.value["credit_account_category"] = 3;
    journal.value["credit_money"] = 770;
    journal.value["journal_description"] = "ボールペン";
    journal.value["valid"] = true;
    return journal;
}

// An insert as the entry forms post it.
std::function<void()> insert(kiv::format::Journal journal, Timer timer) {
    const kiv::gui::MOD mod = web().mod;
    // The callback for "journals" follows the send. The insert test shows that only that
    // resource's version changes after a 200, and that it stays unchanged after a 404 or 500.
    return kiv::web::request_task(mod, timer, [mod, journal]() -> drogon::Task<void> {
        co_await kiv::web::request::send(mod.io_loop->client, mod.io_loop->request, drogon::Post,
                                         "/journals/json", json_of(journal).toStyledString());
        kiv::web::callback::pplx::InsertFormatCallback{mod}("journals");
    });
}

// Any request through the data service's shared objects, its answer left unread.
std::function<void()> exchange(drogon::HttpMethod method, std::string path, std::string body,
                               Timer timer) {
    const kiv::gui::MOD mod = web().mod;
    // Sends the method, path and body through the same client and request object as the fetch,
    // with no reading and no callback. Whatever a request leaves on the shared object therefore
    // shows in the next one.
    return kiv::web::request_task(mod, timer, [mod, method, path, body]() -> drogon::Task<void> {
        co_await kiv::web::request::send(mod.io_loop->client, mod.io_loop->request, method, path,
                                         body);
    });
}

// Posts like a poster does (timer suspended first) and waits for the request's end.
void run(std::function<void()> task, Timer& timer) {
    // A failed ASSERT here returns from run only, not from the test, so the test goes on and its
    // later checks fail. The loop must be idle before a new task is posted.
    ASSERT_FALSE(web().io->io_busy());
    // Suspended before the post, as a poster does. The end of the request sets the timer running
    // again, which the tests check with timer.running(), and wait_for_end waits for that end.
    timer.suspend();
    web().io->post(std::move(task));
    ASSERT_TRUE(wait_for_end(timer));
}

// A copy of every message text with the newest last, including the messages of earlier tests.
std::vector<std::string> message_texts() {
    std::vector<std::string> texts;
    for (const auto& message : web().store->messages_snapshot()) texts.push_back(message.text);
    return texts;
}

class Requests : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears the answers queued with next and the record of received requests that
        // entries("http") reads. The http index checks in the tests start at 0 because of this.
        web().control->reset();
        // the messages of earlier tests stay in the list: count from here
        first_message_ = web().store->message_count();
        // Cleared so that a test sees only the alerts its own requests raise.
        web().store->alert = false;
    }
    std::vector<std::string> new_messages() const {
        auto all = message_texts();
        // Counts from first_message_. This relies on the list only growing while a test runs.
        return {all.begin() + static_cast<long>(first_message_), all.end()};
    }
    std::size_t first_message_ = 0;
};

}  // namespace

TEST_F(Requests, AFetchReadsTheYearsJournalsInOrder) {
    auto fetched = std::make_shared<Fetched>();
    Timer timer;
    // Clears a wake left by earlier work, so the wait below sees only a wake set by this fetch.
    web().store->take_wake();
    run(fetch(fetched, timer), timer);
    EXPECT_TRUE(timer.running());
    // the rows handed over reach a still screen in the next frame
    EXPECT_TRUE(wait_until([] { return web().store->take_wake(); }));
    std::lock_guard lock(fetched->mutex);
    ASSERT_TRUE(fetched->journals);
    // 61 is the demo data's journal count for the store's year. The ids must rise strictly in the
    // order the service lists them.
    ASSERT_EQ(fetched->journals->size(), 61u);
    std::uint32_t previous = 0;
    for (const auto& journal : *fetched->journals) {
        EXPECT_GT(journal.id, previous);
        previous = journal.id;
    }
    EXPECT_TRUE(new_messages().empty());
    EXPECT_FALSE(web().store->alert);
}

TEST_F(Requests, EveryStatusOtherThan200BecomesAMessage) {
    // 201 and 204 count as failures too: only a 200 hands rows over.
    for (int status : {201, 204, 400, 401, 404, 500, 503}) {
        Json::Value next;
        next["status"] = status;
        // Applies only to the next request to the path, so each round queues its own status.
        web().control->next("/journals/json", next);
        auto fetched = std::make_shared<Fetched>();
        Timer timer;
        web().store->alert = false;
        run(fetch(fetched, timer), timer);
        EXPECT_TRUE(timer.running()) << status;
        EXPECT_TRUE(web().store->alert) << status;
        EXPECT_EQ(new_messages().back(), "HTTP STATUS CODE: " + std::to_string(status));
        std::lock_guard lock(fetched->mutex);
        EXPECT_FALSE(fetched->journals) << status;
    }
    // Seven statuses give seven messages, one each and no more.
    EXPECT_EQ(new_messages().size(), 7u);
}

TEST_F(Requests, ASuccessfulInsertRenewsExactlyItsResource) {
    Store& store = *web().store;
    std::map<std::string, std::string> before;
    // The versions of every resource before the insert, kept to show that exactly one of them
    // changes.
    for (const char* name : Store::resource_names) before[name] = store.version(name);

    Timer timer;
    run(insert(new_journal(), timer), timer);
    const std::string renewed = store.version("journals");
    // A renewed version is 36 characters long.
    EXPECT_EQ(renewed.size(), 36u);
    EXPECT_NE(renewed, before["journals"]);
    for (const char* name : Store::resource_names) {
        if (std::string(name) != "journals") {
            EXPECT_EQ(store.version(name), before[name]) << name;
        }
    }
    EXPECT_TRUE(new_messages().empty());

    // the record arrived with the body the client sent
    const Json::Value posted = entries("http")[0];
    EXPECT_EQ(posted["method"].asString(), "POST");
    EXPECT_EQ(posted["path"].asString(), "/journals/json");
    EXPECT_EQ(kiv::utils::parse_json(posted["body"].asString())["journal_description"].asString(),
              "ボールペン");

    for (int status : {404, 500}) {
        Json::Value next;
        next["status"] = status;
        // Limited to POST, so only the insert meets the failing status.
        web().control->next("/journals/json", next, "POST");
        run(insert(new_journal(), timer), timer);
        EXPECT_EQ(store.version("journals"), renewed) << status;
        EXPECT_EQ(new_messages().back(), "HTTP STATUS CODE: " + std::to_string(status));
    }
    EXPECT_TRUE(timer.running());
}

TEST_F(Requests, FailuresWithoutAStatusEndTheRequestWithAMessage) {
    // A loopback port that was bound and then released, so a connection to it is refused.
    const std::uint16_t nowhere = closed_port();
    struct Case {
        const char* name;
        Json::Value next;  // the stand-in's answer; null for a refused connection
        std::string expected;
    };
    Json::Value not_json, not_array, broken_record, dropped;
    not_json["body"] = "this is not json";
    not_array["body"] = "{\"id\": 1}";
    Json::Value element = json_of(new_journal());
    // Without updated_at the second record fails the check. The whole answer is then refused, even
    // though the first record is complete.
    element.removeMember("updated_at");
    broken_record["body"] =
        "[" + json_of(new_journal()).toStyledString() + "," + element.toStyledString() + "]";
    dropped["drop"] = true;
    const std::vector<Case> cases = {
        {"refused connection", Json::Value(), "Bad server address"},
        {"connection closed without an answer", dropped, "Network failure"},
        {"body not JSON", not_json, "[JSON] PARCE ERROR"},
        {"body not an array", not_array, "[JSON] BODY IS NOT AN ARRAY"},
        {"record fails its check", broken_record,
         "(include/format/quorvel/journal,84):[CHECK BOOLEAN] FALSE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Null for every case but the refused connection, so fetch uses the data service's client.
        drogon::HttpClientPtr client;
        if (c.next.isNull())
            client = web().io->make_client("http://127.0.0.1", nowhere);
        else
            web().control->next("/journals/json", c.next);
        auto fetched = std::make_shared<Fetched>();
        Timer timer;
        // Catches standard error for this case only. Each expected text must appear both there and
        // in the newest message.
        StderrCapture captured;
        web().store->take_wake();
        run(fetch(fetched, timer, client), timer);
        EXPECT_TRUE(timer.running());
        EXPECT_TRUE(wait_until([] { return web().store->take_wake(); }))
            << "a failed request wakes the frame loop too";
        EXPECT_TRUE(captured.contains(c.expected)) << captured.text();
        ASSERT_FALSE(new_messages().empty());
        EXPECT_NE(new_messages().back().find(c.expected), std::string::npos)
            << new_messages().back();
        std::lock_guard lock(fetched->mutex);
        EXPECT_FALSE(fetched->journals);
    }
    // One message per case, and the alert stays raised after all of them.
    EXPECT_EQ(new_messages().size(), cases.size());
    EXPECT_TRUE(web().store->alert);

    // and the program runs on: the next request goes through
    auto fetched = std::make_shared<Fetched>();
    Timer timer;
    run(fetch(fetched, timer), timer);
    std::lock_guard lock(fetched->mutex);
    ASSERT_TRUE(fetched->journals);
    EXPECT_EQ(fetched->journals->size(), 61u);
}

TEST_F(Requests, AGetAfterAWriteCarriesNoRecord) {
    // The same text is sent with each write and then looked for in the record.
    const std::string record = kiv::format::json_of(new_journal()).toStyledString();
    for (drogon::HttpMethod write : {drogon::Post, drogon::Put, drogon::Delete}) {
        SCOPED_TRACE(drogon::to_string_view(write));
        // Leaves exactly the write and the GET in the record.
        web().control->clear_requests();
        Timer timer;
        run(exchange(write, "/journals/json", record, timer), timer);
        // A fresh Fetched each time, because only the record is checked.
        run(fetch(std::make_shared<Fetched>(), timer), timer);
        const Json::Value http = entries("http");
        ASSERT_EQ(http.size(), 2u);
        EXPECT_EQ(http[0]["body"].asString(), record);
        EXPECT_EQ(http[1]["method"].asString(), "GET");
        const std::string body = http[1]["body"].asString();
        // The record shows an unsent body as empty or as "null". Either one means the write's body
        // did not stay on the shared request object for the GET.
        EXPECT_TRUE(body.empty() || body == "null") << body;
    }
}

TEST_F(Requests, CookiesOf200AnswersComeBackAndStayWithTheirService) {
    // a 200 answer sets a cookie, a 404 answer sets another
    Json::Value with_cookie;
    with_cookie["cookies"]["session"] = "abc";
    // The first fetch's answer sets session. The request itself goes out without cookies.
    web().control->next("/journals/json", with_cookie);
    Timer timer;
    run(fetch(std::make_shared<Fetched>(), timer), timer);
    Json::Value failing;
    failing["status"] = 404;
    failing["cookies"]["refused"] = "x";
    // A 404 that sets a cookie. The requests after it show that this cookie is dropped while
    // session is kept.
    web().control->next("/journals/json", failing);
    run(fetch(std::make_shared<Fetched>(), timer), timer);
    // a later 200 answer sets another one
    Json::Value another;
    another["cookies"]["theme"] = "dark";
    // The insert's 200 adds theme, so the fetch after it carries both cookies.
    web().control->next("/journals/json", another, "POST");
    run(insert(new_journal(), timer), timer);
    run(fetch(std::make_shared<Fetched>(), timer), timer);

    // the batch service through its own request object
    const kiv::gui::MOD mod = web().mod;
    Json::Value args;
    args["user"] = "user";
    args["year"] = web().store->year.load();
    args["closed_off"] = false;
    run(kiv::web::request_task(
            mod, timer,
            [mod, body = args.toStyledString()]() -> drogon::Task<void> {
                // A client for the batch service's base and port, used with batch_request instead
                // of the data service's request object. Its record shows no cookies.
                auto batch = mod.io_loop->make_client(kiv::config::batch_service::http_base,
                                                      kiv::config::batch_service::port);
                co_await kiv::web::request::send(batch, mod.io_loop->batch_request, drogon::Post,
                                                 kiv::config::batch_service::compile_path, body);
            }),
        timer);
    EXPECT_EQ(new_messages().size(), 1u);  // the 404

    const Json::Value http = entries("http");
    // The records in order: the first fetch, the 404 fetch, the insert, the last fetch, and the
    // batch POST.
    ASSERT_EQ(http.size(), 5u);
    Json::Value session(Json::objectValue);
    session["session"] = "abc";
    Json::Value both = session;
    both["theme"] = "dark";
    EXPECT_EQ(http[0]["cookies"], Json::Value(Json::objectValue));
    EXPECT_EQ(http[1]["cookies"], session);
    EXPECT_EQ(http[2]["cookies"], session);  // the 404's cookie was not kept
    EXPECT_EQ(http[3]["cookies"], both);
    EXPECT_EQ(http[4]["port"].asUInt(), 5678u);
    EXPECT_EQ(http[4]["path"].asString(), "/batchtes/compile");
    EXPECT_EQ(http[4]["cookies"], Json::Value(Json::objectValue));
    // no HTTP request carries the WebSocket upgrade or the channel's query
    for (const auto& entry : http) {
        EXPECT_FALSE(entry["headers"].isMember("upgrade")) << entry.toStyledString();
        EXPECT_FALSE(entry["headers"].isMember("sec-websocket-key"));
        EXPECT_EQ(entry["query"].asString().find("websockets"), std::string::npos);
    }

    // the batch-log channel's upgrade goes to the data service too: when the channel comes
    // back, it carries the cookies of the answers before it
    ASSERT_TRUE(wait_until([] { return web().io->b_connected(); }));
    ASSERT_EQ(web().control->close_channels(), 1u);
    // The reconnect's upgrade is recorded as a ws-connect entry. It carries the cookies of the 200
    // answers, session and theme, and not the 404's cookie.
    ASSERT_TRUE(wait_until([] { return entries("ws-connect").size() == 1; }));
    EXPECT_EQ(entries("ws-connect")[0]["cookies"], both);
    ASSERT_TRUE(wait_until([] { return web().io->b_connected(); }));
}

}  // namespace kiv::test
