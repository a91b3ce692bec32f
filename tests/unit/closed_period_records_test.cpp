/*
 * Builds GeneralLedger and FinancialStatement records from parsed JSON. The tests check that every
 * member is read and that bad keys, types, ranges and time shapes are refused with
 * kiv::assert::Error. They also check that json_of gives back the whole source object, extra keys
 * included. Each refusal case edits one member of a known good object and compares acceptance with
 * what is expected. records_from_body is checked to refuse a list with any bad element, and the
 * category filter is checked to keep its lines in order.
 */
#include <gtest/gtest.h>
#include <json/value.h>

#include <functional>

#include "assert/assert.hpp"
#include "cout_capture.hpp"
#include "format/quorvel/financial_statement.hpp"
#include "format/quorvel/general_ledger.hpp"
#include "utils/json.hpp"
#include "web/request/read_answer.hpp"

using kiv::format::FinancialStatement;
using kiv::format::GeneralLedger;

namespace {

using kiv::test::CoutCapture;

// The "extra" key is not a record member. It is there to show that json_of returns the object with
// keys the record does not read.
Json::Value ledger_json() {
    return kiv::utils::parse_json(R"({
        "id": 7, "journal_closed_id": 3, "date": "2025-04-01 09:30:00",
        "account_code": 102, "account_name": "普通預金", "account_category": 3,
        "corresponed_account_code": 401, "corresponed_account_name": "売上高",
        "corresponed_account_category": 1, "journal_description": "4月分, 売上",
        "debit_money": -1500, "credit_money": 0, "created_at": "2026-03-31 23:00:00",
        "extra": "kept"})");
}

// "date" is not a statement member and is kept in the same way as the ledger's extra key.
Json::Value statement_json() {
    return kiv::utils::parse_json(R"({
        "id": 9, "journal_closed_id": 3, "year": 2025, "financial_category": 3,
        "account_code": 102, "account_name": "普通預金", "money": -1200,
        "created_at": "2026-03-31 23:00:00", "date": "ignored but kept"})");
}

// Returns true when the record is built and false when it throws a check error. Any other
// exception passes through and fails the test. The capture keeps the failed check's printed report
// out of the output.
template <class F>
bool accepted(const Json::Value& value) {
    CoutCapture silence;
    try {
        F record(value);
        return true;
    } catch (const kiv::assert::Error&) {
        return false;
    }
}

// One edit to a good object, named for the failure message, paired with whether the edited object
// should still be accepted.
struct Change {
    const char* what;
    std::function<void(Json::Value&)> edit;
    bool passes;
};

}  // namespace

TEST(GeneralLedgerRecord, ReadsEveryMemberAndKeepsTheObject) {
    const Json::Value input = ledger_json();
    const GeneralLedger line(input);
    EXPECT_EQ(line.id, 7u);
    EXPECT_EQ(line.journal_closed_id, 3u);
    EXPECT_EQ(line.date, "2025-04-01 09:30:00");
    EXPECT_EQ(line.account_code, 102u);
    EXPECT_EQ(line.account_name, "普通預金");
    EXPECT_EQ(line.account_category, 3u);
    EXPECT_EQ(line.corresponed_account_code, 401u);
    EXPECT_EQ(line.corresponed_account_name, "売上高");
    EXPECT_EQ(line.corresponed_account_category, 1u);
    EXPECT_EQ(line.journal_description, "4月分, 売上");
    EXPECT_EQ(line.debit_money, -1500);
    EXPECT_EQ(line.credit_money, 0);
    EXPECT_EQ(line.created_at, "2026-03-31 23:00:00");
    EXPECT_EQ(json_of(line), input);
}

// Key names are matched exactly. Dates are checked by shape only ("YYYY-MM-DD hh:mm:ss", with no
// fraction), so the digits in 2024-13-45 99:99:99 pass. 2147483648 is one past the largest 32-bit
// signed value. A number sent as text is refused, and the ledger stores any category as sent.
TEST(GeneralLedgerRecord, ChecksKeysTypesAndDateShapes) {
    const Change changes[] = {
        {"the spelling the service does not use",
         [](Json::Value& v) {
             v["corresponding_account_code"] = v["corresponed_account_code"];
             v.removeMember("corresponed_account_code");
         },
         false},
        {"a date without time", [](Json::Value& v) { v["date"] = "2024-04-01"; }, false},
        {"slashes", [](Json::Value& v) { v["date"] = "2024/04/01 00:00:00"; }, false},
        {"fractional seconds", [](Json::Value& v) { v["date"] = "2024-04-01 00:00:00.000"; },
         false},
        {"digits, not a calendar", [](Json::Value& v) { v["date"] = "2024-13-45 99:99:99"; }, true},
        {"created_at shape", [](Json::Value& v) { v["created_at"] = "2024-04-01"; }, false},
        {"negative code", [](Json::Value& v) { v["account_code"] = -1; }, false},
        {"amount beyond 32 bits", [](Json::Value& v) { v["debit_money"] = 2147483648.0; }, false},
        {"number as text", [](Json::Value& v) { v["id"] = "1"; }, false},
        {"category 9 stored as sent", [](Json::Value& v) { v["account_category"] = 9; }, true},
    };
    for (const Change& change : changes) {
        Json::Value value = ledger_json();
        change.edit(value);
        EXPECT_EQ(accepted<GeneralLedger>(value), change.passes) << change.what;
    }
    // A value that is not an object is refused.
    EXPECT_FALSE(accepted<GeneralLedger>(Json::Value(3)));
}

TEST(GeneralLedgerRecord, OneBadElementRefusesTheWholeList) {
    Json::Value array(Json::arrayValue);
    array.append(ledger_json());
    array.append(ledger_json());
    Json::Value third = ledger_json();
    third.removeMember("created_at");
    array.append(third);
    CoutCapture silence;
    // The third element lacks created_at, so the whole list throws instead of yielding the first
    // two. An empty array gives an empty list.
    EXPECT_THROW(kiv::web::request::records_from_body<GeneralLedger>(array.toStyledString()),
                 kiv::assert::Error);
    EXPECT_TRUE(kiv::web::request::records_from_body<GeneralLedger>("[]").empty());
}

TEST(FinancialStatementRecord, ReadsEveryMemberAndKeepsExtraKeys) {
    const Json::Value input = statement_json();
    const FinancialStatement line(input);
    EXPECT_EQ(line.id, 9u);
    EXPECT_EQ(line.journal_closed_id, 3u);
    EXPECT_EQ(line.year, 2025u);
    EXPECT_EQ(line.financial_category, 3u);
    EXPECT_EQ(line.account_code, 102u);
    EXPECT_EQ(line.account_name, "普通預金");
    EXPECT_EQ(line.money, -1200);
    EXPECT_EQ(line.created_at, "2026-03-31 23:00:00");
    EXPECT_EQ(json_of(line), input);
}

// Years 999 and 10000 are refused, which limits the year to four digits. Categories 0 through 5
// pass and 6 is refused.
TEST(FinancialStatementRecord, ChecksYearCategoryAndCreationTime) {
    const Change changes[] = {
        {"year 999", [](Json::Value& v) { v["year"] = 999; }, false},
        {"year 10000", [](Json::Value& v) { v["year"] = 10000; }, false},
        {"category 5", [](Json::Value& v) { v["financial_category"] = 5; }, true},
        {"category 6", [](Json::Value& v) { v["financial_category"] = 6; }, false},
        {"category 0", [](Json::Value& v) { v["financial_category"] = 0; }, true},
        {"negative code", [](Json::Value& v) { v["account_code"] = -1; }, false},
        {"created_at without time", [](Json::Value& v) { v["created_at"] = "2024-04-01"; }, false},
        {"missing money", [](Json::Value& v) { v.removeMember("money"); }, false},
    };
    for (const Change& change : changes) {
        Json::Value value = statement_json();
        change.edit(value);
        EXPECT_EQ(accepted<FinancialStatement>(value), change.passes) << change.what;
    }
}

TEST(FinancialStatementRecord, CategoryFilterKeepsItsLinesInOrder) {
    std::list<FinancialStatement> lines;
    for (auto [category, money] : {std::pair{3, 1000}, {1, 5}, {3, -300}, {3, 50}}) {
        Json::Value value = statement_json();
        value["financial_category"] = category;
        value["money"] = money;
        lines.emplace_back(value);
    }
    // The filter is a pair of a label and a function. For ASSET the label is
    // "financial_category:3", and the function keeps the category-3 lines in their original order:
    // 1000, −300, 50.
    const auto filter =
        kiv::format::financial_statement::filter::financial_category(kiv::format::ASSET);
    EXPECT_EQ(filter.first, "financial_category:3");
    const auto kept = filter.second(lines);
    ASSERT_EQ(kept.size(), 3u);
    std::vector<int> amounts;
    for (const auto& line : kept) amounts.push_back(line.money);
    EXPECT_EQ(amounts, (std::vector<int>{1000, -300, 50}));
}
