// The stand-in data and batch service as the client speaks to it: every path with its success and
// its refusals, the demo data the pages are tested against, the compile run seen on the batch-log
// channel, and the control interface's seeding and frames.
#include <drogon/HttpAppFramework.h>
#include <drogon/WebSocketClient.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <regex>
#include <set>

#include "posted_journal.hpp"
#include "web_environment.hpp"

namespace kiv::test {

namespace {

// The store's fiscal year. The tests name the year before and the year after it as fy() - 1 and
// fy() + 1.
unsigned fy() {
    return unsigned(web().store->year.load());
}

Reply get(const std::string& path_and_query) {
    return web().control->send(drogon::Get, path_and_query);
}

Reply write(drogon::HttpMethod method, const std::string& path, const Json::Value& body) {
    return web().control->send(method, path, body.toStyledString());
}

// Uses EXPECT, not ASSERT: on a refusal the caller still gets reply.json, possibly null, and the
// caller's own size checks fail instead.
Json::Value list(const std::string& path, unsigned year) {
    const Reply reply = get(path + "?year=" + std::to_string(year));
    EXPECT_EQ(reply.status, 200) << reply.body;
    EXPECT_TRUE(reply.json.isArray()) << reply.body;
    return reply.json;
}

Json::Value journals(unsigned year) {
    return list("/journals/json", year);
}

// regex_match needs the whole text to match, so "2024-05-10 00:00:00" matches and "2024-05-10"
// does not.
bool is_datetime(const Json::Value& value) {
    static const std::regex pattern(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
    return value.isString() && std::regex_match(value.asString(), pattern);
}

// The blank journal record with the keys a form fills.
Json::Value journal(const std::string& date, unsigned debit, unsigned credit, int money,
                    unsigned description_id = 0) {
    // Always uses the description text "テスト". Only the date, codes, amount and description id
    // vary.
    return kiv::test::posted_journal(date, debit, credit, money, description_id, "テスト");
}

// An account item of this year not yet saved, as the item form posts it.
Json::Value new_account_item(unsigned code, const std::string& name) {
    // Id 0, as for a record not yet saved. The service answers with the id it gives.
    Json::Value item(Json::objectValue);
    item["id"] = 0u;
    item["year"] = fy();
    item["code"] = code;
    item["name"] = name;
    item["category"] = 2u;
    item["color"] = "#aabbcc";
    return item;
}

// Returns the first element whose key equals the value, or a null Value when none does. The tests
// use the null to check absence.
Json::Value find_by(const Json::Value& list, const std::string& key, const Json::Value& value) {
    for (const auto& element : list)
        if (element[key] == value) return element;
    return Json::Value();
}

// A batch-log channel of the test's own: the text frames it received, with their arrival times.
class ChannelListener {
  public:
    using Frame = std::pair<Json::Value, std::chrono::steady_clock::time_point>;

    // The frames live in a shared block that the handler captures. The handler's copy therefore
    // stays valid whatever becomes of the listener.
    ChannelListener()
        : frames_(std::make_shared<Frames>()),
          client_(drogon::WebSocketClient::newWebSocketClient("ws://127.0.0.1:5555",
                                                              drogon::app().getLoop())) {
        client_->setMessageHandler([frames = frames_](std::string&& text,
                                                      const drogon::WebSocketClientPtr&,
                                                      const drogon::WebSocketMessageType& type) {
            // Binary and other frame types are dropped; only text frames count.
            if (type != drogon::WebSocketMessageType::Text) return;
            Json::Value frame;
            // The parse result is not checked, so a frame that is not JSON is still recorded, as a
            // null value.
            Json::Reader().parse(text, frame);
            std::lock_guard lock(frames->mutex);
            frames->received.emplace_back(frame, std::chrono::steady_clock::now());
        });
        auto upgrade = drogon::HttpRequest::newHttpRequest();
        // The query websockets=batches picks the batch-log channel. The service sends one frame on
        // connect, and the tests wait for that frame before going on.
        upgrade->setPath("/websockets?websockets=batches");
        // The connect result is ignored. The tests learn of the connection from that first frame.
        client_->connectToServer(upgrade, [](drogon::ReqResult, const drogon::HttpResponsePtr&,
                                             const drogon::WebSocketClientPtr&) {});
    }
    // stopped on the network thread, which holds the client until then
    ~ChannelListener() {
        // The queued lambda holds its own pointer to the client, so stop can run after the
        // listener is gone.
        drogon::app().getLoop()->queueInLoop([client = client_] { client->stop(); });
    }

    std::vector<Frame> frames() const {
        std::lock_guard lock(frames_->mutex);
        // Returns a copy, so callers can read it without the lock.
        return frames_->received;
    }
    std::size_t size() const { return frames().size(); }

  private:
    struct Frames {
        mutable std::mutex mutex;
        std::vector<Frame> received;
    };
    std::shared_ptr<Frames> frames_;
    drogon::WebSocketClientPtr client_;
};

class StandinService : public ::testing::Test {
  protected:
    // Every test assumes the demo data, and the reset restores it whatever the test before wrote,
    // seeded or queued.
    void SetUp() override { web().control->reset(); }
};

// Lets go of whatever the service holds until released when the scope ends.
struct ReleasedAtEnd {
    // Not copyable, so exactly one release runs at the end of the scope.
    ReleasedAtEnd() = default;
    ReleasedAtEnd(const ReleasedAtEnd&) = delete;
    ReleasedAtEnd& operator=(const ReleasedAtEnd&) = delete;
    ~ReleasedAtEnd() {
        try {
            web().control->release();
        } catch (const std::exception&) {
            // the service is gone: it holds nothing any more
        }
    }
};

}  // namespace

TEST_F(StandinService, ReadsSelectByTheirOneQueryKey) {
    struct Case {
        std::string path_and_query;
        unsigned size;
    };
    // The year and the year before as text for the queries. The expected counts are the demo
    // data's.
    const std::string year = std::to_string(fy()), before = std::to_string(fy() - 1);
    const std::vector<Case> cases = {
        {"/account_items/json?year=" + year, 21},
        {"/account_items/json?year=" + before, 21},
        {"/journal_descriptions/json?year=" + year, 13},
        {"/journals/json?year=" + year, 61},
        {"/journals/json?year=" + before, 22},
        {"/journals/json?year=1999", 0},
        {"/journal_closed/json?year=" + before, 1},
        {"/journal_closed/json?year=" + year, 0},
        {"/general_ledgers/json?journal_closed_id=1", 42},
        {"/general_ledgers/json?journal_closed_id=0", 0},
        {"/general_ledgers/json?journal_closed_id=999", 0},
        {"/financial_statements/json?journal_closed_id=1", 21},
        {"/financial_statements/json?journal_closed_id=0", 0},
        {"/financial_statements/json?journal_closed_id=77", 0},
    };
    for (const auto& c : cases) {
        // a body sent with a GET is ignored
        const Reply reply = web().control->send(drogon::Get, c.path_and_query, "{broken");
        EXPECT_EQ(reply.status, 200) << c.path_and_query << reply.body;
        ASSERT_TRUE(reply.json.isArray()) << c.path_and_query;
        // Unknown years and unknown period ids answer 200 with an empty array, not an error.
        EXPECT_EQ(reply.json.size(), c.size) << c.path_and_query;
    }
    for (const std::string path : {"/account_items/json", "/journal_descriptions/json",
                                   "/journals/json", "/journal_closed/json"}) {
        for (const std::string query :
             {"", "?year=", "?year=abc", "?year=-1", "?journal_closed_id=1"}) {
            const Reply reply = get(path + query);
            EXPECT_EQ(reply.status, 400) << path << query;
            EXPECT_TRUE(reply.json["error"].isString()) << reply.body;
        }
    }
    for (const std::string path : {"/general_ledgers/json", "/financial_statements/json"})
        for (const std::string query : {"", "?year=2024", "?journal_closed_id=x"})
            EXPECT_EQ(get(path + query).status, 400) << path << query;
    // An unknown resource gives 404, not 400.
    EXPECT_EQ(get("/no_such/json?year=" + year).status, 404);
}

TEST_F(StandinService, DemoDataHoldsTheCasesThePagesAreTestedWith) {
    const Json::Value entries = journals(fy());
    std::map<std::string, unsigned> per_description;
    // Counts the cases the pages rely on: invalid and always-on entries, exactly one entry with an
    // empty stamp, exactly one with a comma in its text, a negative amount, and an amount of at
    // least 2,000,000,000.
    unsigned invalid = 0, always_on = 0, empty_stamp = 0, with_comma = 0;
    bool negative = false, large = false;
    for (const auto& j : entries) {
        ++per_description[j["journal_description_name"].asString()];
        invalid += !j["valid"].asBool();
        always_on += j["always_on"].asBool();
        empty_stamp += j["updated_at"].asString().empty();
        with_comma += j["journal_description"].asString().find(',') != std::string::npos;
        negative |= j["debit_money"].asInt() < 0;
        large |= j["debit_money"].asInt() >= 2000000000;
        EXPECT_FALSE(j["debit_account_name"].asString().empty());
        EXPECT_TRUE(is_datetime(j["date"]));
    }
    EXPECT_GT(per_description["売上"], 24u);
    EXPECT_GE(invalid, 2u);
    EXPECT_GE(always_on, 1u);
    EXPECT_EQ(empty_stamp, 1u);
    EXPECT_EQ(with_comma, 1u);
    EXPECT_TRUE(negative);
    EXPECT_TRUE(large);

    const Json::Value descriptions = list("/journal_descriptions/json", fy());
    EXPECT_FALSE(find_by(descriptions, "name", "売上").isNull());
    EXPECT_FALSE(find_by(descriptions, "name", "売上値引").isNull());
    std::set<unsigned> categories;
    for (const auto& item : list("/account_items/json", fy()))
        categories.insert(item["category"].asUInt());
    // Each of the categories 1 to 5 appears among the year's account items.
    EXPECT_EQ(categories, (std::set<unsigned>{1, 2, 3, 4, 5}));

    // The demo's one closed period belongs to the year before and is closed off. The ledger
    // queries use its id, 1.
    const Json::Value period = list("/journal_closed/json", fy() - 1)[0];
    EXPECT_EQ(period["year"].asUInt(), fy() - 1);
    EXPECT_TRUE(period["closed_off"].asBool());
    EXPECT_TRUE(is_datetime(period["created_at"]));

    const Json::Value ledger = get("/general_ledgers/json?journal_closed_id=1").json;
    bool comma_account = false;
    for (const auto& line : ledger) {
        // The key names are spelled exactly as the service sends them.
        for (const char* key : {"corresponed_account_code", "corresponed_account_name",
                                "corresponed_account_category"})
            EXPECT_TRUE(line.isMember(key)) << key;
        EXPECT_EQ(line["journal_closed_id"].asUInt(), 1u);
        EXPECT_TRUE(is_datetime(line["date"]) && is_datetime(line["created_at"]));
        // At least one ledger account name contains a comma.
        comma_account |= line["account_name"].asString().find(',') != std::string::npos;
    }
    EXPECT_TRUE(comma_account);
    categories.clear();
    for (const auto& line : get("/financial_statements/json?journal_closed_id=1").json) {
        categories.insert(line["financial_category"].asUInt());
        EXPECT_EQ(line["year"].asUInt(), fy() - 1);
    }
    EXPECT_EQ(categories, (std::set<unsigned>{1, 2, 3, 4, 5}));
}

TEST_F(StandinService, WritesKeepEveryMemberAndRefuseBadInputWithoutChanges) {
    // Each of the three records carries the unknown member note, to show that writes keep members
    // the service does not know.
    Json::Value item = new_account_item(999, "雑費");
    item["note"] = "unknown member";
    Json::Value description(Json::objectValue);
    description["id"] = 0u;
    description["prev_id"] = 0u;
    description["year"] = fy();
    description["rank"] = 20u;
    description["name"] = "雑費";
    description["classify"] = "その他";
    description["color"] = "#aabbcc";
    description["note"] = "unknown member";
    Json::Value entry = journal(std::to_string(fy()) + "-06-01 00:00:00", 551, 101, 500);
    entry["note"] = "unknown member";
    const std::vector<std::pair<std::string, Json::Value>> resources = {
        {"/account_items/json", item},
        {"/journal_descriptions/json", description},
        {"/journals/json", entry},
    };
    for (const auto& [path, record] : resources) {
        SCOPED_TRACE(path);
        const unsigned before = list(path, fy()).size();
        // An empty body, a truncated one, an array and a string each give 400.
        for (const std::string body : {"", "{", "[1,2]", "\"text\""})
            EXPECT_EQ(web().control->send(drogon::Post, path, body).status, 400) << body;
        // Each required key is tried in turn: removed, it gives 400 naming the key; replaced by an
        // array, it gives 400. note is skipped because it is not required.
        for (const auto& key : record.getMemberNames()) {
            if (key == "note") continue;
            Json::Value missing = record;
            missing.removeMember(key);
            const Reply reply = write(drogon::Post, path, missing);
            EXPECT_EQ(reply.status, 400) << key;
            EXPECT_EQ(reply.json["error"].asString(), "missing key: " + key);
            Json::Value wrong = record;
            wrong[key] = Json::Value(Json::arrayValue);
            EXPECT_EQ(write(drogon::Post, path, wrong).status, 400) << key;
        }
        // None of the refused writes added a record.
        EXPECT_EQ(list(path, fy()).size(), before);

        const Reply posted = write(drogon::Post, path, record);
        ASSERT_EQ(posted.status, 200) << posted.body;
        // The record is found again by the id the POST answered with, and its unknown member was
        // stored too.
        Json::Value stored = find_by(list(path, fy()), "id", posted.json["id"]);
        EXPECT_EQ(stored["note"].asString(), "unknown member");
        EXPECT_EQ(list(path, fy()).size(), before + 1);

        // A PUT with a changed colour and a new member. Both are kept, and note stays as well.
        stored["color"] = "#000000";
        stored["extra"] = 7;
        EXPECT_EQ(write(drogon::Put, path, stored).status, 200);
        const Json::Value changed = find_by(list(path, fy()), "id", stored["id"]);
        EXPECT_EQ(changed["extra"].asInt(), 7);
        EXPECT_EQ(changed["note"].asString(), "unknown member");

        Json::Value unknown = stored;
        // An id no record has gives 404 for both PUT and DELETE. A broken or empty body on DELETE
        // gives 400. None of these changes the count.
        unknown["id"] = 99999u;
        EXPECT_EQ(write(drogon::Put, path, unknown).status, 404);
        EXPECT_EQ(write(drogon::Delete, path, unknown).status, 404);
        EXPECT_EQ(web().control->send(drogon::Delete, path, "{").status, 400);
        EXPECT_EQ(write(drogon::Delete, path, Json::Value(Json::objectValue)).status, 400);
        EXPECT_EQ(list(path, fy()).size(), before + 1);

        // The first delete gives 200; deleting the same record again gives 404.
        EXPECT_EQ(write(drogon::Delete, path, stored).status, 200);
        EXPECT_TRUE(find_by(list(path, fy()), "id", stored["id"]).isNull());
        EXPECT_EQ(write(drogon::Delete, path, stored).status, 404);
    }
}

TEST_F(StandinService, JournalWritesFillNamesCategoriesAndTheTimeStamp) {
    // Looked up by name, so its id need not be known. Its classify is checked below.
    const Json::Value stationery =
        find_by(list("/journal_descriptions/json", fy()), "name", "文房具");
    // a January date belongs to the fiscal year that began the April before
    Json::Value entry = journal(std::to_string(fy() + 1) + "-01-15 00:00:00", 551, 101, 770,
                                stationery["id"].asUInt());
    // The sent name is replaced: names and categories come from the codes.
    entry["debit_account_name"] = "sent name is replaced";
    const Reply posted = write(drogon::Post, "/journals/json", entry);
    ASSERT_EQ(posted.status, 200) << posted.body;
    Json::Value stored = find_by(journals(fy()), "id", posted.json["id"]);
    EXPECT_EQ(stored["debit_account_name"].asString(), "消耗品費");
    EXPECT_EQ(stored["debit_account_category"].asUInt(), 2u);
    EXPECT_EQ(stored["credit_account_name"].asString(), "現金");
    EXPECT_EQ(stored["credit_account_category"].asUInt(), 3u);
    EXPECT_EQ(stored["journal_description_name"].asString(), "文房具");
    EXPECT_EQ(stored["journal_description_classify"].asString(), "消耗品");
    EXPECT_TRUE(is_datetime(stored["updated_at"]));
    // The entry is listed under fy(), not fy() + 1, although its date text names fy() + 1.
    EXPECT_TRUE(find_by(journals(fy() + 1), "id", posted.json["id"]).isNull());

    // a PUT fills again from the new codes; moving the date moves the entry's year
    stored["credit_account_code"] = 102u;
    stored["date"] = std::to_string(fy() - 1) + "-12-01 00:00:00";
    // The blank stamp is filled again by the PUT.
    stored["updated_at"] = "";
    ASSERT_EQ(write(drogon::Put, "/journals/json", stored).status, 200);
    const Json::Value moved = find_by(journals(fy() - 1), "id", stored["id"]);
    EXPECT_EQ(moved["credit_account_name"].asString(), "普通預金");
    EXPECT_TRUE(is_datetime(moved["updated_at"]));

    struct Refusal {
        const char* name;
        Json::Value body;
    };
    const std::string date = std::to_string(fy()) + "-05-01 00:00:00";
    Json::Value bad_date = journal(date, 551, 101, 1);
    bad_date["date"] = std::to_string(fy()) + "-05-01";
    Json::Value flag_as_number = journal(date, 551, 101, 1);
    flag_as_number["valid"] = 1;
    // Each refusal is tried both as a POST and as a PUT on the moved entry's id.
    const std::vector<Refusal> refusals = {
        {"unknown debit code", journal(date, 998, 101, 1)},
        {"unknown credit code", journal(date, 551, 998, 1)},
        {"code of no account item that year", journal("1999-05-01 00:00:00", 551, 101, 1)},
        {"unknown description", journal(date, 551, 101, 1, 9999)},
        {"date without time", bad_date},
        {"flag as a number", flag_as_number},
    };
    const unsigned before = journals(fy()).size();
    for (const auto& r : refusals) {
        const Reply reply = write(drogon::Post, "/journals/json", r.body);
        EXPECT_EQ(reply.status, 400) << r.name;
        EXPECT_TRUE(reply.json["error"].isString()) << r.name;
        Json::Value put = r.body;
        put["id"] = stored["id"];
        EXPECT_EQ(write(drogon::Put, "/journals/json", put).status, 400) << r.name;
    }
    // No refusal added an entry. The moved entry, stamp included, is unchanged by the refused
    // PUTs.
    EXPECT_EQ(journals(fy()).size(), before);
    EXPECT_EQ(find_by(journals(fy() - 1), "id", stored["id"]), moved);
}

TEST_F(StandinService, InvalidDeletionTakesTheYearFromTheDateText) {
    // Counts the entries whose valid is false in a year's list.
    const auto invalid_count = [](unsigned year) {
        unsigned n = 0;
        for (const auto& j : journals(year)) n += !j["valid"].asBool();
        return n;
    };
    // The demo data has two invalid entries in fy() and one in fy() - 1.
    ASSERT_EQ(invalid_count(fy()), 2u);
    ASSERT_EQ(invalid_count(fy() - 1), 1u);
    // "<FY>-01-01" lies in fiscal year FY-1, yet it names FY
    const Json::Value blank = journal(std::to_string(fy()) + "-01-01 00:00:00", 0, 0, 0);
    // The year written in the date text is fy(), so the two invalid entries of fy() go and 61
    // becomes 59. fy() - 1 keeps its one.
    EXPECT_EQ(write(drogon::Delete, "/journals/invalid/json", blank).status, 200);
    EXPECT_EQ(invalid_count(fy()), 0u);
    EXPECT_EQ(journals(fy()).size(), 59u);
    EXPECT_EQ(invalid_count(fy() - 1), 1u);
    // Run again with nothing left to delete, it still gives 200.
    EXPECT_EQ(write(drogon::Delete, "/journals/invalid/json", blank).status, 200);

    Json::Value no_date = blank;
    no_date.removeMember("date");
    Json::Value not_a_year = blank;
    not_a_year["date"] = "ab-01-01 00:00:00";
    // A missing date or a year that is not a number gives 400.
    for (const Json::Value& body : {no_date, not_a_year})
        EXPECT_EQ(write(drogon::Delete, "/journals/invalid/json", body).status, 400);
    EXPECT_EQ(web().control->send(drogon::Delete, "/journals/invalid/json", "{").status, 400);
    // POST on this path gives 405.
    EXPECT_EQ(write(drogon::Post, "/journals/invalid/json", blank).status, 405);
    EXPECT_EQ(invalid_count(fy() - 1), 1u);
}

TEST_F(StandinService, RenewalThenCopyCarryTheYearOverWithoutDuplicates) {
    const unsigned next = fy() + 1;
    Json::Value year(Json::objectValue);
    year["year"] = next;
    // a description made by hand in the new year before the renewal: found by name later
    Json::Value by_hand(Json::objectValue);
    by_hand["id"] = 0u;
    by_hand["prev_id"] = 0u;
    by_hand["year"] = next;
    by_hand["rank"] = 9u;
    by_hand["name"] = "売上値引";
    by_hand["classify"] = "売上";
    by_hand["color"] = "#ffffff";
    // Made by hand before the renewal, with prev_id 0. The copy below finds it by name.
    const unsigned by_hand_id =
        write(drogon::Post, "/journal_descriptions/json", by_hand).json["id"].asUInt();

    // Reset, then renewal, done twice. The second round gives the same 21 and 13, so a renewal
    // adds no duplicates. The by-hand description is still there afterwards, as the copy by name
    // shows.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(write(drogon::Post, "/renewal/reset/json", year).status, 200);
        ASSERT_EQ(write(drogon::Post, "/renewal/json", year).status, 200);
        EXPECT_EQ(list("/account_items/json", next).size(), 21u) << round;
        EXPECT_EQ(list("/journal_descriptions/json", next).size(), 13u) << round;
    }
    const Json::Value previous = list("/journal_descriptions/json", fy());
    const Json::Value renewed = list("/journal_descriptions/json", next);
    const Json::Value sales = find_by(renewed, "name", "売上");
    // The renewed description points back to the previous year's with prev_id.
    EXPECT_EQ(sales["prev_id"], find_by(previous, "name", "売上")["id"]);

    // copy FY's "売上" entries into FY+1: mapped by prev_id, dated a year later
    Json::Value copy = journal(std::to_string(fy()) + "-01-01 00:00:00", 0, 0, 0);
    copy["journal_description_name"] = "売上";
    ASSERT_EQ(write(drogon::Post, "/journals/copy/json", copy).status, 200);
    Json::Value copied = journals(next);
    // 26 entries of fy() carry that description name, and each is copied once.
    ASSERT_EQ(copied.size(), 26u);
    std::multiset<std::string> dates, expected;
    for (const auto& j : journals(fy()))
        if (j["journal_description_name"] == "売上") {
            const std::string d = j["date"].asString();
            // The year in the text goes up by one and the rest is kept: "2024-05-10 00:00:00"
            // becomes "2025-05-10 00:00:00".
            expected.insert(std::to_string(std::stoi(d.substr(0, 4)) + 1) + d.substr(4));
        }
    for (const auto& j : copied) {
        dates.insert(j["date"].asString());
        // Each copy points at the renewed description found through prev_id.
        EXPECT_EQ(j["journal_description_id"], sales["id"]);
        EXPECT_TRUE(is_datetime(j["updated_at"]));
    }
    EXPECT_EQ(dates, expected);

    // mapped by name when no description points back
    copy["journal_description_name"] = "売上値引";
    // No renewed description points back to this name's, so the by-hand one is found by name. One
    // entry is copied, so 26 becomes 27.
    ASSERT_EQ(write(drogon::Post, "/journals/copy/json", copy).status, 200);
    EXPECT_EQ(journals(next).size(), 27u);
    EXPECT_EQ(
        find_by(journals(next), "journal_description_name", "売上値引")["journal_description_id"]
            .asUInt(),
        by_hand_id);

    // nothing matches: 200 and nothing changes
    copy["journal_description_name"] = "存在しない摘要";
    EXPECT_EQ(write(drogon::Post, "/journals/copy/json", copy).status, 200);
    EXPECT_EQ(journals(next).size(), 27u);

    // An empty body, no year, a year as text and a negative year each give 400 on both renewal
    // paths.
    for (const std::string body : {"", "{}", R"({"year": "2025"})", R"({"year": -1})"}) {
        EXPECT_EQ(web().control->send(drogon::Post, "/renewal/json", body).status, 400) << body;
        EXPECT_EQ(web().control->send(drogon::Post, "/renewal/reset/json", body).status, 400);
    }
    Json::Value no_name = copy;
    no_name.removeMember("journal_description_name");
    // Without the name the copy is refused and nothing is added.
    EXPECT_EQ(write(drogon::Post, "/journals/copy/json", no_name).status, 400);
    EXPECT_EQ(journals(next).size(), 27u);
}

TEST_F(StandinService, ACompileIsSeenAs3ThenThePeriodThen7OnTheChannel) {
    // Connected before the compile, so it receives every frame the compile sends.
    ChannelListener channel;
    // on connect: ready
    ASSERT_TRUE(wait_until([&] { return channel.size() == 1; }));

    // malformed bodies: 400 and no period
    for (const std::string& body :
         {std::string(""), std::string("{"), std::string(R"({"year": 2025, "closed_off": true})"),
          std::string(R"({"user": "user", "year": "2025", "closed_off": true})"),
          std::string(R"({"user": "user", "year": 2025, "closed_off": 1})"),
          std::string(R"({"user": "user", "year": 2025, "closed_off": true, "x": 1})")}) {
        // Each body lacks a key, has a wrong type or has an extra key. Each gives 400 and sends no
        // frame.
        EXPECT_EQ(web().control->send(drogon::Post, "/batchtes/compile", body, 5678).status, 400)
            << body;
    }
    EXPECT_EQ(list("/journal_closed/json", fy()).size(), 0u);
    EXPECT_EQ(channel.size(), 1u);

    Json::Value args;
    args["user"] = "user";
    args["year"] = fy();
    args["closed_off"] = false;
    // The 3 goes out at once, the 7 no sooner than 1.5 s after it. Counted from before the
    // request: the arrival of the 3 here can be late (this process stopped a while), never early.
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_EQ(
        web().control->send(drogon::Post, "/batchtes/compile", args.toStyledString(), 5678).status,
        200);
    // The second frame, status 3, arrives soon after the request.
    ASSERT_TRUE(wait_until([&] { return channel.size() >= 2; }));
    Json::Value periods;
    // The period is polled for. The count check after it shows the period appeared before the
    // closing frame.
    ASSERT_TRUE(wait_until([&] {
        periods = list("/journal_closed/json", fy());
        return periods.size() == 1;
    }));
    // the period is there while the status is still 3
    EXPECT_EQ(channel.size(), 2u);
    ASSERT_TRUE(wait_until([&] { return channel.size() >= 3; }));

    const auto received = channel.frames();
    ASSERT_EQ(received.size(), 3u);
    for (const auto& [frame, at] : received)
        for (const char* key : {"track_id", "created_at", "path", "port", "status", "message"})
            EXPECT_TRUE(frame.isMember(key)) << key;
    // The connect frame also has status 7, so the order of the frames is checked, not just their
    // statuses.
    EXPECT_EQ(received[0].first["status"].asUInt(), 7u);
    EXPECT_EQ(received[1].first["status"].asUInt(), 3u);
    EXPECT_EQ(received[2].first["status"].asUInt(), 7u);
    EXPECT_GE(received[2].second - asked, std::chrono::milliseconds(1500));

    EXPECT_FALSE(periods[0]["closed_off"].asBool());
    EXPECT_TRUE(is_datetime(periods[0]["created_at"]));
    const std::string id = periods[0]["id"].asString();
    unsigned valid = 0;
    for (const auto& j : journals(fy())) valid += j["valid"].asBool();
    const Json::Value ledger = get("/general_ledgers/json?journal_closed_id=" + id).json;
    // Two ledger lines per valid entry, one for each side.
    EXPECT_EQ(ledger.size(), 2 * valid);
    // 店舗改装 and 未払金: the large amount is the balance of both sides
    const Json::Value statements = get("/financial_statements/json?journal_closed_id=" + id).json;
    EXPECT_EQ(statements.size(), 21u);
    EXPECT_EQ(find_by(statements, "account_code", 131)["money"].asInt(), 2100000000);
    EXPECT_EQ(find_by(statements, "account_code", 211)["money"].asInt(), 2100000000);
}

// A write held until released: with "hold" it lands only when the release lets it be handled,
// with "delay" it lands at once and only its answer waits. Either counts as open until then, and
// a release lets go of each held request once.
TEST_F(StandinService, AWriteHeldUntilReleasedLandsAndIsAnsweredAsItsHoldSays) {
    // The held counter is not assumed to start at zero; only its increase is checked.
    const unsigned held_before = web().control->held().held;
    unsigned code = 996;
    // With hold, the write lands only on release. With delay, it lands at once and only the answer
    // waits.
    for (const std::string how : {"hold", "delay"}) {
        SCOPED_TRACE(how);
        const std::size_t before = list("/account_items/json", fy()).size();
        Json::Value held;
        held[how] = true;
        web().control->next("/account_items/json", held, "POST");
        // on a connection of its own: the control's waits behind a held request
        StandinControl writer;
        const Json::Value item = new_account_item(code++, how);
        // The send blocks until the answer comes, so it runs on another thread while this one
        // checks and releases. A future from std::async waits for its task in its destructor.
        auto answered = std::async(std::launch::async, [&] {
            return writer.send(drogon::Post, "/account_items/json", item.toStyledString());
        });
        // declared after the answer's future, so gone before it: a case that stops early lets
        // its write go instead of waiting out the writer's time-out
        ReleasedAtEnd let_go;
        // Waits until the service reports this one request as open.
        ASSERT_TRUE(wait_until([] { return web().control->held().open == 1; }));
        EXPECT_EQ(list("/account_items/json", fy()).size(), before + (how == "delay" ? 1 : 0));
        EXPECT_EQ(answered.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
        // One request is released, and it stops counting as open at once, though its answer goes
        // out after the call.
        EXPECT_EQ(web().control->release(), 1u);
        EXPECT_EQ(web().control->held().open, 0u);
        EXPECT_EQ(answered.get().status, 200);
        EXPECT_EQ(list("/account_items/json", fy()).size(), before + 1);
        // A second release finds nothing, so each held request is let go once.
        EXPECT_EQ(web().control->release(), 0u);
    }
    // Both modes counted toward held.
    EXPECT_EQ(web().control->held().held, held_before + 2);
}

// A timed hold handles the write when its time is up.
TEST_F(StandinService, AWriteHeldForATimeIsHandledAndAnsweredNoSooner) {
    const std::size_t before = list("/account_items/json", fy()).size();
    const unsigned held_before = web().control->held().held;
    Json::Value held;
    // A number of seconds instead of true: the write is handled when the time is up, with no
    // release needed.
    held["hold"] = 1.0;
    web().control->next("/account_items/json", held, "POST");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(write(drogon::Post, "/account_items/json", new_account_item(998, "保留")).status,
              200);
    // The check uses 950 ms rather than 1 s, to leave room for clock slack.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(950));
    EXPECT_EQ(list("/account_items/json", fy()).size(), before + 1);
    // A timed hold counts as held, but not as open once it has been answered.
    EXPECT_EQ(web().control->held().held, held_before + 1);
    EXPECT_EQ(web().control->held().open, 0u);
}

TEST_F(StandinService, ControlSeedsYearsRunsCompilesAndPushesFramesLater) {
    web().control->seed(fy(), 1000);
    // The 61 demo entries plus 1000 make 1061.
    EXPECT_EQ(journals(fy()).size(), 1061u);
    Json::Value too_many;
    too_many["year"] = fy();
    too_many["count"] = 100001u;
    // A count of 100001 is refused.
    EXPECT_EQ(write(drogon::Post, "/__control/seed", too_many).status, 400);
    Json::Value empty_year = too_many;
    empty_year["year"] = 1999u;
    empty_year["count"] = 10u;
    // A year with no data is refused, even for a count of 10.
    EXPECT_EQ(write(drogon::Post, "/__control/seed", empty_year).status, 400);

    const unsigned id = web().control->compile(fy(), true);
    // The demo period has id 1, so this compile's period is 2.
    EXPECT_EQ(id, 2u);
    ASSERT_EQ(list("/journal_closed/json", fy()).size(), 1u);
    // 1061 entries, most of them valid, give more than 2000 ledger lines.
    EXPECT_GT(get("/general_ledgers/json?journal_closed_id=2").json.size(), 2000u);

    ChannelListener channel;
    ASSERT_TRUE(wait_until([&] { return channel.size() == 1; }));
    const auto start = std::chrono::steady_clock::now();
    // Status 5 half a second later. The 450 ms check leaves slack.
    web().control->batch_log(5, "遅れて届く", 0.5);
    ASSERT_TRUE(wait_until([&] { return channel.size() == 2; }));
    const auto [frame, at] = channel.frames()[1];
    EXPECT_GE(at - start, std::chrono::milliseconds(450));
    EXPECT_EQ(frame["status"].asUInt(), 5u);
    EXPECT_EQ(frame["message"].asString(), "遅れて届く");
}

// Long master lists for the pickers' tests: names of the length asked, every character
// multi-byte, none twice in a year, even over two calls; codes above every code of the year.
TEST_F(StandinService, ControlSeedsLongMasterListsWithDistinctNamesAndFreeCodes) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which is one per
    // character: a three-byte character counts once.
    auto characters = [](const std::string& text) {
        return std::count_if(text.begin(), text.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
    };
    // Every byte is at 0x80 or above, so the name holds no ASCII character.
    auto all_multibyte = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    };
    // 3000 items are coded from 10000. The second call goes on at 13000, right after 12999.
    EXPECT_EQ(web().control->seed_masters(fy(), 3000, 700, 28), 10000u);
    EXPECT_EQ(web().control->seed_masters(fy(), 5, 5, 4), 13000u) << "names of the digits alone";

    const std::regex colour("#[0-9a-f]{6}");
    for (const char* path : {"/account_items/json", "/journal_descriptions/json"}) {
        const Json::Value records = list(path, fy());
        const bool items = std::string(path) == "/account_items/json";
        // The demo records come first (21 items, 13 descriptions), then 3000 + 5 items and 700 + 5
        // descriptions from the two calls.
        ASSERT_EQ(records.size(), items ? 21u + 3005u : 13u + 705u) << path;
        std::set<std::string> names;
        std::set<unsigned> codes, categories;
        for (Json::ArrayIndex i = 0; i < records.size(); ++i) {
            const Json::Value& r = records[i];
            names.insert(r["name"].asString());
            if (items) codes.insert(r["code"].asUInt());
            if (i < (items ? 21u : 13u)) continue;  // the demo's
            // The last five records are the second call's, with names of 4 characters.
            const auto length = i < records.size() - 5 ? 28 : 4;
            EXPECT_EQ(characters(r["name"].asString()), length) << path << " " << r["name"];
            EXPECT_TRUE(all_multibyte(r["name"].asString())) << path << " " << r["name"];
            EXPECT_TRUE(std::regex_match(r["color"].asString(), colour)) << r["color"];
            if (items) categories.insert(r["category"].asUInt());
        }
        // No name appears twice, across both calls and the demo records.
        EXPECT_EQ(names.size(), records.size()) << path;
        if (items) {
            EXPECT_EQ(codes.size(), records.size());
            EXPECT_EQ(categories, (std::set<unsigned>{1, 2, 3, 4, 5}));
            // The codes run from 10000 to 13004 over the 3005 generated items.
            EXPECT_EQ(records[21]["code"].asUInt(), 10000u);
            EXPECT_EQ(records[records.size() - 1]["code"].asUInt(), 13004u);
        }
    }
    EXPECT_EQ(list("/account_items/json", fy() - 1).size(), 21u) << "the year before untouched";

    // Refused whole: beyond the bound, names too short for their numbers, too long, no year.
    auto refused = [](const Json::Value& body) {
        return write(drogon::Post, "/__control/seed_masters", body).status == 400;
    };
    Json::Value body;
    body["year"] = fy();
    body["name_length"] = 8u;
    body["account_items"] = 100001u;
    // 100001 items are refused.
    EXPECT_TRUE(refused(body));
    body["account_items"] = 0u;
    body["journal_descriptions"] = 100001u;
    EXPECT_TRUE(refused(body));
    body["journal_descriptions"] = 10u;
    // three characters hold the descriptions' numbers (up to 728), not the items' (up to 13,026)
    body["name_length"] = 3u;
    body["account_items"] = 10000u;
    EXPECT_TRUE(refused(body));
    body["account_items"] = 1u;
    body["name_length"] = 201u;
    EXPECT_TRUE(refused(body));
    body.removeMember("year");
    body["name_length"] = 8u;
    EXPECT_TRUE(refused(body));
    // After every refusal the counts are still those of the two successful calls.
    EXPECT_EQ(list("/account_items/json", fy()).size(), 21u + 3005u);
    EXPECT_EQ(list("/journal_descriptions/json", fy()).size(), 13u + 705u);
}

}  // namespace kiv::test
