/*
 * Tests the array readers of journal entries against the Journal record built from one parsed
 * element. Each case element goes through both paths, which must agree on whether it is accepted
 * and, when it is, on the stored value and the typed fields. Further tests check that element
 * order is kept and that read_journal_array visits nothing unless every element passes. The last
 * test checks the errors for bodies that are not an array or not JSON at all.
 */
#include "format/quorvel/journal_reader.hpp"

#include <gtest/gtest.h>
#include <json/writer.h>

#include <sstream>

#include "assert/assert.hpp"
#include "utils/json.hpp"

namespace {

// Swaps std::cout's buffer for out's while the object lives and restores it in the destructor. out
// is declared first, so its buffer exists before the swap.
struct CoutCapture {
    std::ostringstream out;
    std::streambuf* old = std::cout.rdbuf(out.rdbuf());
    ~CoutCapture() { std::cout.rdbuf(old); }
};

const std::string good =
    R"({"id":12,"date":"2025-04-01 00:00:00","debit_account_code":521,"debit_account_name":"地代家賃",)"
    R"("debit_account_category":2,"debit_money":-80000,"credit_account_code":102,)"
    R"("credit_account_name":"普\"通\u9810金","credit_account_category":3,"credit_money":80000,)"
    R"("journal_description_id":1,"journal_description_name":"事務所家賃",)"
    R"("journal_description_classify":"固定費","journal_description":"4月分","valid":true,)"
    R"("always_on":false,"updated_at":"","extra":{"kept":[1,2]}})";

// For example, with(R"("id":-1)") gives the good element with a second id member, -1, just before
// the closing brace.
std::string with(const std::string& key_and_value) {
    // a later duplicate key wins, as in a JSON document
    return good.substr(0, good.size() - 1) + "," + key_and_value + "}";
}

// Whether the record's own reader accepts the element (what the streaming reader must match).
bool record_accepts(const std::string& element) {
    CoutCapture quiet;
    try {
        kiv::format::Journal record(kiv::utils::parse_json(element));
        return true;
    } catch (const kiv::assert::Error&) {
        return false;
    }
}

}  // namespace

TEST(JournalReader, ChecksEachElementAsTheRecordDoes) {
    const std::string cases[] = {
        good,
        with(R"("id":-1)"),
        with(R"("id":4294967296)"),
        with(R"("id":4294967295)"),
        with(R"("id":7.0)"),
        with(R"("id":7.5)"),
        with(R"("debit_money":2147483648)"),
        with(R"("debit_money":-2147483648)"),
        with(R"("debit_money":"100")"),
        with(R"("valid":1)"),
        with(R"("date":"2025-04-01")"),
        with(R"("updated_at":null)"),
        with(R"("id":"x","id":3)"),
        R"({"id":1})",
        "[1]",
        "7",
    };
    for (const std::string& element : cases) {
        // The record's own verdict is the reference that the streaming reader must match.
        const bool expected = record_accepts(element);
        std::list<kiv::format::Journal> records;
        CoutCapture out;
        bool accepted = true;
        try {
            records = kiv::format::read_journal_list("[" + element + "]");
        } catch (const kiv::assert::Error& error) {
            accepted = false;
            // A refusal must carry the record's own check message, naming its header, not a parse
            // error.
            EXPECT_EQ(std::string(error.what()),
                      "(include/format/quorvel/journal,84):[CHECK BOOLEAN] FALSE");
        }
        EXPECT_EQ(accepted, expected) << element;
        // Compares the whole stored value, including unknown members, and a few typed fields
        // against a record read directly.
        if (accepted && expected) {
            CoutCapture quiet;
            const kiv::format::Journal reference(kiv::utils::parse_json(element));
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records.front().value, reference.value) << element;
            EXPECT_EQ(records.front().credit_account_name, reference.credit_account_name);
            EXPECT_EQ(records.front().debit_money, reference.debit_money);
            EXPECT_EQ(records.front().id, reference.id);
        }
    }
}

TEST(JournalReader, KeepsTheOrderAndStopsAtTheFirstBadElement) {
    std::string body = "[";
    // Separators carry spaces and a newline, so whitespace between elements is skipped.
    for (int id = 1; id <= 3; ++id)
        body += (id > 1 ? " ,\n" : "") + with(R"("id":)" + std::to_string(id));
    body += "]";
    const auto records = kiv::format::read_journal_list(body);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records.front().id, 1u);
    EXPECT_EQ(records.back().id, 3u);
    EXPECT_TRUE(records.front().value["extra"]["kept"].isArray());

    EXPECT_TRUE(kiv::format::read_journal_list(" [ ] ").empty());
    int visited = 0;
    CoutCapture quiet;
    // The middle element is bad, and the visitor is never called: every element is checked before
    // any is visited.
    EXPECT_THROW(kiv::format::read_journal_array(
                     "[" + good + "," + with(R"("valid":"yes")") + "," + good + "]",
                     [&visited](const kiv::format::JournalView&) { ++visited; }),
                 kiv::assert::Error);
    EXPECT_EQ(visited, 0) << "nothing is visited unless every element passes";
}

TEST(JournalReader, BodiesThatAreNotAnArray) {
    CoutCapture quiet;
    // Valid JSON that is not an array throws std::runtime_error. The texts below cannot be parsed
    // at all and throw the assertion with the parse message.
    EXPECT_THROW(kiv::format::read_journal_list("{\"a\":1}"), std::runtime_error);
    EXPECT_THROW(kiv::format::read_journal_list("null"), std::runtime_error);
    for (const char* body : {"", "not json", "[", "[1,", "[{\"a\":}]", "[1 2]", "[,]"}) {
        try {
            kiv::format::read_journal_list(body);
            ADD_FAILURE() << body;
        } catch (const kiv::assert::Error& error) {
            EXPECT_NE(std::string(error.what()).find("[JSON] PARCE ERROR"), std::string::npos)
                << body << " -> " << error.what();
        }
    }
}
