/*
 * Checks the streaming readers of JSON record arrays against the records' own constructors from a
 * parsed element. Each Journal element tried must be accepted or rejected exactly as the
 * constructor does, and an accepted one must give back the element's JSON and typed fields
 * unchanged. Reading a body in several pieces keeps the order, the first text that is not JSON is
 * reported ahead of any failed check, visiting stops at the first failing record, and a long text
 * repeated across records is stored once. CoutCapture swallows what failed checks print, and
 * read_answer must leave no extra owner of the response.
 */
#include "format/record_reader.hpp"

#include <drogon/HttpResponse.h>
#include <drogon/utils/coroutine.h>
#include <gtest/gtest.h>
#include <json/writer.h>

#include <map>
#include <vector>

#include "assert/assert.hpp"
#include "cout_capture.hpp"
#include "format/quorvel/account_item.hpp"
#include "format/quorvel/journal.hpp"
#include "utils/json.hpp"
#include "web/request/read_answer.hpp"

namespace {

using kiv::test::CoutCapture;

const std::string good =
    R"({"id":12,"date":"2025-04-01 00:00:00","debit_account_code":521,"debit_account_name":"地代家賃",)"
    R"("debit_account_category":2,"debit_money":-80000,"credit_account_code":102,)"
    R"("credit_account_name":"普\"通\u9810金","credit_account_category":3,"credit_money":80000,)"
    R"("journal_description_id":1,"journal_description_name":"事務所家賃",)"
    R"("journal_description_classify":"固定費","journal_description":"4月分","valid":true,)"
    R"("always_on":false,"updated_at":"","extra":{"kept":[1,2]}})";

// For example, with(R"("id":-1)") gives the good element ending in
// ...,"extra":{"kept":[1,2]},"id":-1}.
std::string with(const std::string& key_and_value) {
    // a later duplicate key wins, as in a JSON document
    return good.substr(0, good.size() - 1) + "," + key_and_value + "}";
}

// Whether the record's own reader accepts the element (what the streaming reader must match).
bool record_accepts(const std::string& element) {
    CoutCapture quiet;
    try {
        // Only a failed check counts as a rejection; any other exception leaves the test.
        kiv::format::Journal record(kiv::utils::parse_json(element));
        return true;
    } catch (const kiv::assert::Error&) {
        return false;
    }
}

}  // namespace

TEST(JournalReader, ChecksEachElementAsTheRecordDoes) {
    // Bounds probed: 4294967295 is the largest 32-bit unsigned id and 4294967296 one past it;
    // 2147483648 is one past the largest 32-bit signed money and -2147483648 the smallest.
    const std::string cases[] = {
        good,
        with(R"("id":-1)"),
        with(R"("id":4294967296)"),
        with(R"("id":4294967295)"),
        with(R"("id":7.0)"),
        with(R"("id":7.5)"),
        with(R"("id":7e0)"),
        with(R"("debit_money":-0)"),
        with(R"("debit_money":2147483648)"),
        with(R"("debit_money":-2147483648)"),
        with(R"("debit_money":"100")"),
        with(R"("valid":1)"),
        with(R"("date":"2025-04-01")"),
        with(R"("updated_at":null)"),
        with(R"("id":"x","id":3)"),
        // texts either side of what a record holds inline (23 bytes), and a long shared one
        with(R"("journal_description":"12345678901234567890123")"),
        with(R"("journal_description":"123456789012345678901234")"),
        with(R"("debit_account_name":"長期前払費用から振替　事務所家賃")"),
        R"({"id":1})",
        "[1]",
        "7",
    };
    for (const std::string& element : cases) {
        // The expected outcome is never written down: the test only asks that the streaming reader
        // agrees with the record's constructor.
        const bool expected = record_accepts(element);
        std::vector<kiv::format::Journal> records;
        CoutCapture out;
        bool accepted = true;
        try {
            records = kiv::format::read_records<kiv::format::Journal>("[" + element + "]");
        } catch (const kiv::assert::Error& error) {
            accepted = false;
            // Every rejection among these cases must carry this one check report.
            EXPECT_EQ(std::string(error.what()),
                      "(include/format/quorvel/journal,84):[CHECK BOOLEAN] FALSE");
        }
        EXPECT_EQ(accepted, expected) << element;
        if (accepted && expected) {
            CoutCapture quiet;
            const kiv::format::Journal reference(kiv::utils::parse_json(element));
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(json_of(records.front()), json_of(reference)) << element;
            // what is sent back is the element as received, also for numbers with a fraction
            EXPECT_EQ(json_of(records.front()), kiv::utils::parse_json(element)) << element;
            // The typed fields are compared too, so the escaped name, the money and the id must
            // decode as the constructor decodes them.
            EXPECT_EQ(records.front().credit_account_name, reference.credit_account_name);
            EXPECT_EQ(records.front().debit_money, reference.debit_money);
            EXPECT_EQ(records.front().id, reference.id);
        }
    }
}

// `count` good entries with ids 1.., some replaced by other element texts, then `tail`
std::string body_of(int count, const std::map<int, std::string>& replaced = {},
                    const std::string& tail = "]") {
    // Elements are joined by " ,\n" so whitespace around commas is crossed; body_of(2) gives "[" +
    // with id 1 + " ,\n" + with id 2 + "]". Replaced indexes count from 0 while good ids count
    // from 1.
    std::string body = "[";
    for (int at = 0; at < count; ++at) {
        if (at > 0) body += " ,\n";
        const auto other = replaced.find(at);
        body += other != replaced.end() ? other->second : with(R"("id":)" + std::to_string(at + 1));
    }
    return body + tail;
}

// Returns the message of a failed check, or "" when the whole body reads; other exception types
// pass through.
std::string failure_of(const std::string& body, unsigned pieces) {
    CoutCapture quiet;
    try {
        kiv::format::read_records<kiv::format::Journal>(body, pieces);
    } catch (const kiv::assert::Error& error) {
        return error.what();
    }
    return "";
}

TEST(JournalReader, KeepsTheOrderInAnyNumberOfPieces) {
    const std::string body = body_of(50);
    const auto whole = kiv::format::read_records<kiv::format::Journal>(body, 1);
    ASSERT_EQ(whole.size(), 50u);
    // The last count, 64, asks for more pieces than there are elements.
    for (unsigned pieces : {2u, 3u, 7u, 50u, 64u}) {
        const auto split = kiv::format::read_records<kiv::format::Journal>(body, pieces);
        ASSERT_EQ(split.size(), 50u) << pieces;
        for (std::size_t i = 0; i < split.size(); ++i) {
            EXPECT_EQ(split[i].id, i + 1) << pieces;
            EXPECT_EQ(json_of(split[i]), json_of(whole[i])) << pieces;
        }
    }
    EXPECT_TRUE(json_of(whole.front())["extra"]["kept"].isArray());
    // Whitespace around an empty array gives no records, even when split into four pieces.
    EXPECT_TRUE(kiv::format::read_records<kiv::format::Journal>(" [ ] ", 4).empty());
}

TEST(JournalReader, TextThatIsNotJsonWinsOverAFailedCheckWhereverItIs) {
    const std::string check = "(include/format/quorvel/journal,84):[CHECK BOOLEAN] FALSE";
    const std::string failing = with(R"("valid":"yes")");
    const std::string first_not_json = failure_of("[tru]", 1);
    const std::string other_not_json = failure_of(R"([{"a":}])", 1);
    ASSERT_NE(first_not_json.find("[JSON] PARCE ERROR"), std::string::npos);
    // The two bad texts must report differently, so the cases can tell which one was reported.
    ASSERT_NE(first_not_json, other_not_json);
    struct Case {
        const char* what;
        std::string body;
        std::string expected;
    };
    // Each body is read whole and in four pieces with the same expected report: the earliest bad
    // text is the one reported, and text after the closing bracket leaves the failed check's
    // report standing.
    const Case cases[] = {
        {"a failed check alone", body_of(40, {{3, failing}}), check},
        {"not JSON after it", body_of(40, {{3, failing}, {35, "tru"}}), first_not_json},
        {"not JSON before it", body_of(40, {{2, "tru"}, {35, failing}}), first_not_json},
        {"the first text that is not JSON", body_of(40, {{5, "tru"}, {35, R"({"a":})"}}),
         first_not_json},
        {"text after the array", body_of(40, {{3, failing}}, "] trailing"), check},
    };
    for (const Case& c : cases)
        for (unsigned pieces : {1u, 4u})
            EXPECT_EQ(failure_of(c.body, pieces), c.expected) << c.what << ", " << pieces;
    // the array's own punctuation, broken after the failed element
    for (unsigned pieces : {1u, 4u})
        EXPECT_NE(failure_of(body_of(40, {{3, failing}}, " 1]"), pieces).find("[JSON] PARCE ERROR"),
                  std::string::npos);
}

TEST(JournalReader, VisitsEachRecordUntilOneFails) {
    std::vector<std::uint32_t> ids;
    kiv::format::visit_records<kiv::format::Journal>(
        body_of(5), [&ids](const kiv::format::Journal& entry) { ids.push_back(entry.id); });
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
    ids.clear();
    CoutCapture quiet;
    // Index 2 makes the third record (id 3) fail on its empty date, so only ids 1 and 2 reach the
    // visitor before the throw.
    EXPECT_THROW(kiv::format::visit_records<kiv::format::Journal>(
                     body_of(5, {{2, with(R"("date":"")")}}),
                     [&ids](const kiv::format::Journal& entry) { ids.push_back(entry.id); }),
                 kiv::assert::Error);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2}));
}

TEST(RecordReader, OtherRecordsAreReadByTheirOwnTable) {
    const std::string item =
        R"({"id":3,"year":2025,"code":101,"name":"現金","category":3,"color":"#a0b0c0",)"
        R"("memo":{"note":"kept"}})";
    const auto items = kiv::format::read_records<kiv::format::AccountItem>("[" + item + "]");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].code, 101u);
    EXPECT_EQ(items[0].name, "現金");
    EXPECT_EQ(json_of(items[0]), kiv::utils::parse_json(item));
    // Edits to a copy's json member show up in json_of, which still carries the memo member.
    kiv::format::AccountItem edited = items[0];
    edited.json["name"] = "小口現金";
    Json::Value expected = kiv::utils::parse_json(item);
    expected["name"] = "小口現金";
    EXPECT_EQ(json_of(edited), expected);

    CoutCapture out;
    // The first item is valid and the second differs only in category 6, so the check fails on a
    // later element of the array.
    try {
        kiv::format::read_records<kiv::format::AccountItem>(
            "[" + item + "," +
            R"({"id":3,"year":2025,"code":101,"name":"現金","category":6,"color":"#a0b0c0"}])");
        ADD_FAILURE() << "category 6 passed";
    } catch (const kiv::assert::Error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "(include/format/quorvel/account_item,27):[CHECK BOOLEAN] FALSE");
    }
}

TEST(JournalReader, ALongNameRepeatedAcrossTheListIsHeldOnce) {
    const std::string name = R"("journal_description_name":"事務所家賃（本社ビル三階）")";
    std::map<int, std::string> replaced;
    // The appended id overrides the good element's, giving ids 0 to 39, each beside the same long
    // name.
    for (int at = 0; at < 40; ++at) replaced[at] = with(name + R"(,"id":)" + std::to_string(at));
    const auto records = kiv::format::read_records<kiv::format::Journal>(body_of(40, replaced), 1);
    ASSERT_EQ(records.size(), 40u);
    for (const auto& record : records) {
        EXPECT_EQ(record.journal_description_name, "事務所家賃（本社ビル三階）");
        // Equal data pointers mean every record's name points into one shared storage.
        EXPECT_EQ(record.journal_description_name.data(),
                  records.front().journal_description_name.data());
    }
}

TEST(JournalReader, BodiesThatAreNotAnArray) {
    CoutCapture quiet;
    // A body that parses but is no array ends in std::runtime_error; text that fails to parse ends
    // in a check report marked as a JSON parse error.
    EXPECT_THROW(kiv::format::read_records<kiv::format::Journal>("{\"a\":1}"), std::runtime_error);
    EXPECT_THROW(kiv::format::read_records<kiv::format::Journal>("null"), std::runtime_error);
    for (const char* body : {"", "not json", "[", "[1,", "[{\"a\":}]", "[1 2]", "[,]"}) {
        try {
            kiv::format::read_records<kiv::format::Journal>(body);
            ADD_FAILURE() << body;
        } catch (const kiv::assert::Error& error) {
            EXPECT_NE(std::string(error.what()).find("[JSON] PARCE ERROR"), std::string::npos)
                << body << " -> " << error.what();
        }
    }
}

// The reading holds a share of the response while its work runs; it must give back exactly that
// one, or the answer is freed under whoever still holds it (see request_task.hpp on temporaries
// next to a co_await). No event loop on this thread, so the work runs in place.
TEST(ReadAnswer, GivesTheRecordsAndReturnsItsShareOfTheResponse) {
    auto response = drogon::HttpResponse::newHttpResponse();
    response->setBody("[" + good + "," + with(R"("id":13)") + "]");
    const std::weak_ptr<drogon::HttpResponse> watch = response;
    const auto records =
        drogon::sync_wait(kiv::web::request::read_answer<kiv::format::Journal>(response));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].id, 12u);
    EXPECT_EQ(records[1].id, 13u);
    // A use count of 1 means only the local response still owns it, so the reading gave back its
    // share.
    EXPECT_EQ(watch.use_count(), 1);
}
