// The journal's year-wide requests against the stand-in: the CSV export, the deletion of invalid
// entries and a large list read off the network thread.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "gui/components/organisms/journal/journal_delete_header_action_component.hpp"
#include "stderr_capture.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"
#include "web/export/csv_export_task.hpp"
#include "web/export/journal_csv.hpp"
#include "web/request/put_delete_format.hpp"
#include "web/request/send.hpp"
#include "web_environment.hpp"

namespace kiv::test {

namespace {

namespace fs = std::filesystem;

// The file is read in binary so CR LF pairs reach the caller unchanged. A file that cannot be
// opened yields an empty string.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The path is rebuilt from the store's current year at each call, so every request follows a
// change of year.
std::string year_path() {
    return "/journals/json?year=" + std::to_string(web().store->year.load());
}

// Texts are copied in the snapshot's order. The tests take back() as the message added last.
std::vector<std::string> message_texts() {
    std::vector<std::string> texts;
    for (const auto& message : web().store->messages_snapshot()) texts.push_back(message.text);
    return texts;
}

Json::Value year_list() {
    return web().control->send(drogon::Get, year_path()).json;
}

// Posts like the export button does and waits for the request's end.
void run(std::function<void()> task, Timer& timer) {
    ASSERT_FALSE(web().io->io_busy());
    timer.suspend();
    web().io->post(std::move(task));
    ASSERT_TRUE(wait_for_end(timer, std::chrono::seconds(30)));
}

class JournalRequests : public ::testing::Test {
  protected:
    void SetUp() override {
        web().control->reset();
        fs::remove_all(folder);
    }
    void TearDown() override {
        // Held exchanges are released first, so no request is still waiting when the folder is
        // removed.
        release_held();
        fs::remove_all(folder);
    }
    // The writer captures a copy of target rather than this. It gets the answer's body and the
    // task's stop token.
    std::function<void()> export_to(Timer timer) {
        return kiv::web::csv_export::export_task(
            web().mod, timer, "JOURNAL", year_path(),
            [target = target](std::string_view body, std::stop_token stop) {
                kiv::web::csv_export::write_journal_csv(body, target, std::move(stop));
            });
    }
    // The process id keeps parallel test processes out of each other's folders.
    fs::path folder = fs::temp_directory_path() / ("kiv_journal_csv_" + std::to_string(::getpid()));
    fs::path target = folder / "csv" / "journal.csv";
};

}  // namespace

TEST_F(JournalRequests, TheExportWritesEveryEntryAndA500LeavesThePreviousFile) {
    // a description with a comma, as a bookkeeper may type it
    Json::Value entry = year_list()[0];
    // The comma forces the field to be quoted in the CSV, which the check on the quoted text below
    // relies on.
    entry["journal_description"] = "4月分, 前払";
    ASSERT_EQ(web().control->send(drogon::Put, "/journals/json", entry.toStyledString()).status,
              200);
    const Json::Value served = year_list();

    Timer timer;
    run(export_to(timer), timer);
    const std::string text = read_file(target);
    // rfind at position 0 returns 0 only when the text starts with the header row.
    EXPECT_EQ(text.rfind("仕訳日,借方,,貸方,,摘要欄,,,有効,全年度表示\r\n", 0), 0u);
    // Each CR LF ends one line. With N served entries the count must be N + 1, the extra one being
    // the header.
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, served.size() + 1);
    // If the count of '\n' equals the count of CR LF, no line ends in a bare LF.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(lines))
        << "every line ends in CR LF";
    EXPECT_NE(text.find(",\"4月分, 前払\","), std::string::npos);
    EXPECT_TRUE(timer.running());

    const std::size_t before = web().store->message_count();
    Json::Value next;
    next["status"] = 500;
    // The override applies to the next request to this path. A 500 answer must leave the earlier
    // file byte for byte and add exactly one message.
    web().control->next("/journals/json", next);
    Timer again;
    run(export_to(again), again);
    EXPECT_EQ(read_file(target), text);
    ASSERT_EQ(web().store->message_count(), before + 1);
    EXPECT_EQ(message_texts().back(), "HTTP STATUS CODE: 500");

    next = Json::Value();
    // An array whose element lacks the journal's members fails the format check. It leaves a
    // message naming the check, and the file is unchanged again.
    next["body"] = "[{\"id\": 1}]";
    web().control->next("/journals/json", next);
    run(export_to(again), again);
    EXPECT_EQ(read_file(target), text);
    EXPECT_EQ(message_texts().back(),
              "[JOURNAL] (include/format/quorvel/journal,84):[CHECK BOOLEAN] FALSE");
    // Counting directory entries checks that journal.csv is the only thing in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), {}), 1)
        << "no temporary file is left";
}

// The export asks as the table's fetch does: the service sees the same request (the shared
// request object's headers, the cookies the service set, on either path), and an answer cut short
// is a failure that leaves the previous file.
TEST_F(JournalRequests, TheExportAsksAsTheListFetchDoesAndACutAnswerKeepsThePreviousFile) {
    // Returns the newest logged HTTP exchange.
    const auto last_get = [] {
        const Json::Value log = entries("http");
        return log[log.size() - 1];
    };
    Json::Value with_cookie;
    // The export's answer sets this cookie, so later requests on the shared request object should
    // carry it.
    with_cookie["cookies"]["export_session"] = "e1";
    web().control->next("/journals/json", with_cookie);
    Timer timer;
    run(export_to(timer), timer);
    const std::string text = read_file(target);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(last_get()["query"].asString(), "year=" + std::to_string(web().store->year.load()));

    // The holder receives the rows that the fetch task parses.
    kiv::web::callback::pplx::GetFormatCallback<kiv::format::Journal> holder(web().mod, "journals");
    run(kiv::web::fetch_format_task<kiv::format::Journal>(web().mod, timer, holder, year_path()),
        timer);
    Json::Value shared = last_get();
    EXPECT_EQ(shared["cookies"]["export_session"].asString(), "e1")
        << "the export's answer set a cookie that later requests carry";

    run(export_to(timer), timer);
    Json::Value exported = last_get();
    EXPECT_EQ(exported["method"], "GET");
    EXPECT_EQ(exported["path"], "/journals/json");
    EXPECT_EQ(exported["query"], shared["query"]);
    EXPECT_EQ(exported["body"], "");
    EXPECT_EQ(exported["cookies"], shared["cookies"]);
    // the export's connection is closed after its answer; every other header is the same
    exported["headers"].removeMember("connection");
    shared["headers"].removeMember("connection");
    EXPECT_EQ(exported["headers"], shared["headers"]);

    const std::size_t before = web().store->message_count();
    Json::Value drop;
    drop["drop"] = true;
    web().control->next("/journals/json", drop);
    run(export_to(timer), timer);
    EXPECT_EQ(read_file(target), text);
    ASSERT_EQ(web().store->message_count(), before + 1);
    EXPECT_EQ(message_texts().back().rfind("[JOURNAL] ", 0), 0u) << message_texts().back();
    EXPECT_TRUE(timer.running());
}

TEST_F(JournalRequests, TheDeletionOfInvalidEntriesAsksForTheYearAndRenewsTheJournal) {
    const kiv::gui::MOD mod = web().mod;
    auto invalid_count = [] {
        unsigned count = 0;
        for (const auto& entry : year_list()) count += entry["valid"].asBool() ? 0 : 1;
        return count;
    };
    ASSERT_GT(invalid_count(), 0u);
    const auto tracker =
        std::make_shared<JournalDeleteHeaderActionComponent::Tracker>(mod, "bulk_update");
    JournalDeleteHeaderActionComponent::Delete del(mod, tracker);
    std::this_thread::sleep_for(std::chrono::milliseconds(510));

    // While locked, a press is refused before anything is posted, so the network thread stays idle
    // and only one message is added.
    web().store->locked = true;
    const std::size_t before = web().store->message_count();
    del();
    EXPECT_FALSE(web().io->io_busy());
    ASSERT_EQ(web().store->message_count(), before + 1);
    EXPECT_EQ(message_texts().back(), "[DELETE INVALID JOURNAL] Buld updates are locked");

    web().store->locked = false;
    web().control->clear_requests();
    const std::string journals = web().store->version("journals");
    Json::Value held;
    held["delay"] = true;
    web().control->next("/journals/invalid/json", held, "DELETE");
    del();
    // while the deletion runs, a press is refused as too soon before the lock is looked at, and
    // sends nothing
    ASSERT_TRUE(wait_until([] { return web().control->held().open == 1; }));
    web().store->locked = true;
    del();
    EXPECT_EQ(message_texts().back(), "[DELETE INVALID JOURNAL] Too Many Request");
    // release() returns how many held exchanges it let go, here one.
    EXPECT_EQ(web().control->release(), 1u);
    ASSERT_TRUE(wait_until([] { return !web().io->io_busy(); }));
    // A changed version shows that the journal list was renewed after the deletion.
    EXPECT_NE(web().store->version("journals"), journals);
    EXPECT_TRUE(tracker->is_current());
    EXPECT_EQ(invalid_count(), 0u);
    unsigned sent = 0;
    for (const auto& request : entries("http")) {
        if (request["path"].asString() != "/journals/invalid/json") continue;
        ++sent;
        EXPECT_EQ(request["method"].asString(), "DELETE");
        const Json::Value body = kiv::utils::parse_json(request["body"].asString());
        // The body is one entry of 17 members dated January 1 of the store's year and marked
        // invalid.
        EXPECT_EQ(body.size(), 17u);
        EXPECT_EQ(body["date"].asString(),
                  std::to_string(web().store->year.load()) + "-01-01 00:00:00");
        EXPECT_FALSE(body["valid"].asBool());
    }
    EXPECT_EQ(sent, 1u);
}

// A table's list asks as a GET through `send` does: the service sees the same request (path,
// query, headers, cookies, no body), a cookie its answer sets is carried by later requests, and a
// failed fetch leaves the list it had.
TEST_F(JournalRequests, TheTableListAsksAsSendDoesAndAFailureKeepsTheList) {
    using kiv::format::Journal;
    const auto last_get = [] {
        const Json::Value log = entries("http");
        return log[log.size() - 1];
    };
    Timer timer;
    // A plain GET through send records the baseline request that the table's fetch is compared
    // with.
    run(kiv::web::request_task(web().mod, std::optional<Timer>(timer),
                               []() -> drogon::Task<void> {
                                   co_await kiv::web::request::send(web().io->client,
                                                                    web().io->request, drogon::Get,
                                                                    year_path());
                               }),
        timer);
    Json::Value shared = last_get();

    Json::Value with_cookie;
    with_cookie["cookies"]["list_session"] = "l1";
    web().control->next("/journals/json", with_cookie);
    kiv::web::callback::pplx::GetFormatCallback<Journal> holder(web().mod, "journals");
    bool followed = false;
    // The follow-up sets followed, so each failure case below can check that it did not run.
    const auto fetch = [&] {
        run(kiv::web::fetch_format_task<Journal>(web().mod, timer, holder, year_path(),
                                                 [&followed] { followed = true; }),
            timer);
    };
    fetch();
    ASSERT_TRUE(followed);
    // before year_list(), whose own request the service logs too
    Json::Value listed = last_get();
    // get_rows returns a shared pointer. Comparing it to year_list() is done after listed was
    // taken.
    const auto rows = holder.get_rows();
    EXPECT_EQ(rows->size(), year_list().size());
    EXPECT_EQ(listed["method"], "GET");
    EXPECT_EQ(listed["path"], "/journals/json");
    EXPECT_EQ(listed["query"], shared["query"]);
    EXPECT_EQ(listed["body"], "");
    EXPECT_EQ(listed["cookies"], shared["cookies"]);
    listed["headers"].removeMember("connection");
    shared["headers"].removeMember("connection");
    EXPECT_EQ(listed["headers"], shared["headers"]);
    fetch();
    EXPECT_EQ(last_get()["cookies"]["list_session"].asString(), "l1");

    // A null message means the case adds no message to compare.
    const struct {
        const char* name;
        const char* override_json;
        const char* message;  // the user message it leaves, if any
    } failures[] = {
        {"status", R"({"status": 500})", "HTTP STATUS CODE: 500"},
        {"not an array", R"({"body": "{\"id\": 1}"})", nullptr},
        {"dropped", R"({"drop": true})", nullptr},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        followed = false;
        const auto kept = holder.get_rows();
        const std::size_t messages = web().store->message_count();
        web().control->next("/journals/json", kiv::utils::parse_json(failure.override_json));
        {
            // The capture keeps the failure's stderr output out of the test log while fetch runs.
            StderrCapture quiet;
            fetch();
        }
        EXPECT_FALSE(followed);
        // The pointer is compared, so a failure must keep the very same list object, not a copy.
        EXPECT_EQ(holder.get_rows(), kept);
        EXPECT_TRUE(timer.running());
        if (failure.message != nullptr) {
            ASSERT_EQ(web().store->message_count(), messages + 1);
            EXPECT_EQ(message_texts().back(), failure.message);
        }
    }
}

TEST_F(JournalRequests, ALargeListIsReadOffTheNetworkThreadInOrder) {
    // The year is read once so seeding and the later path use the same value.
    const unsigned year = static_cast<unsigned>(web().store->year.load());
    web().control->seed(year, 3000);
    kiv::web::callback::pplx::GetFormatCallback<kiv::format::Journal> holder(web().mod, "journals");
    Timer timer;
    bool followed = false;
    run(kiv::web::fetch_format_task<kiv::format::Journal>(web().mod, timer, holder, year_path(),
                                                          [&followed] { followed = true; }),
        timer);
    EXPECT_TRUE(followed);
    const auto rows = holder.get_rows();
    // The year already had entries before seeding, so at least 3000 rows are expected.
    ASSERT_GE(rows->size(), 3000u);
    // Strictly rising ids show the rows kept the served order with no duplicates.
    for (std::size_t i = 1; i < rows->size(); ++i) ASSERT_LT((*rows)[i - 1].id, (*rows)[i].id);
}

TEST_F(JournalRequests, WritesAfterTheListReadSendEveryMemberTheServiceSent) {
    const unsigned year = static_cast<unsigned>(web().store->year.load());
    // enough entries that the list is read in several pieces at once
    web().control->seed(year, 10000);
    Json::Value entry = year_list()[5];
    // Members the format does not name must survive the round trip, including nested arrays, nulls
    // and non-ASCII text.
    entry["memo"]["kept"] = kiv::utils::parse_json(R"([1, 2.5, "三", {"a": null}])");
    // A newline and quotes in a string must be escaped again when the entry is written back.
    entry["note"] = "改行\n\"引用\"";
    ASSERT_EQ(web().control->send(drogon::Put, "/journals/json", entry.toStyledString()).status,
              200);
    Json::Value served;
    for (const auto& element : year_list())
        if (element["id"] == entry["id"]) served = element;
    ASSERT_TRUE(served.isMember("memo"));

    kiv::web::callback::pplx::GetFormatCallback<kiv::format::Journal> holder(web().mod, "journals");
    Timer timer;
    run(kiv::web::fetch_format_task<kiv::format::Journal>(web().mod, timer, holder, year_path()),
        timer);
    kiv::format::Journal record;
    for (const auto& row : *holder.get_rows())
        if (row.id == entry["id"].asUInt()) record = row;
    ASSERT_EQ(record.id, entry["id"].asUInt());

    auto last_write = [] {
        Json::Value last;
        for (const auto& request : entries("http"))
            if (request["path"].asString() == "/journals/json") last = request;
        return last;
    };
    kiv::format::Journal edited = record;
    edited.value["debit_money"] = Json::Int(999);
    web().control->clear_requests();
    // Stdout printed by the update is captured and discarded.
    testing::internal::CaptureStdout();
    run(kiv::web::update_format_task(web().mod, timer, edited, "/journals/json", {}), timer);
    testing::internal::GetCapturedStdout();
    Json::Value expected = served;
    expected["debit_money"] = 999;
    const Json::Value put = last_write();
    EXPECT_EQ(put["method"].asString(), "PUT");
    // The body must match both as parsed JSON and as the exact styled text of the served entry
    // with debit_money changed.
    EXPECT_EQ(kiv::utils::parse_json(put["body"].asString()), expected);
    EXPECT_EQ(put["body"].asString(), expected.toStyledString());

    web().control->clear_requests();
    run(kiv::web::delete_format_task(web().mod, record, timer, "/journals/json", {}), timer);
    const Json::Value deleted = last_write();
    EXPECT_EQ(deleted["method"].asString(), "DELETE");
    // The deletion sends the entry as read, so its body is the served entry's styled text.
    EXPECT_EQ(deleted["body"].asString(), served.toStyledString());
}

}  // namespace kiv::test
