/*
 * Tests that kiv::format::Journal, built from a JSON object, reads each of the seventeen keys into
 * a typed member. A missing or wrongly typed key makes it throw kiv::assert::Error, after writing
 * the same message to stdout. Keys outside the seventeen are kept in the record's value, and
 * json_of sends that value back as it stands. Editing the value later does not update the members.
 * A blank record and one built from Fields both send exactly the seventeen keys, with the JSON
 * types the checking constructor accepts, so they read back unchanged.
 */
#include <gtest/gtest.h>

#include "assert/assert.hpp"
#include "cout_capture.hpp"
#include "format/quorvel/journal.hpp"
#include "served_journal.hpp"

namespace {

using kiv::test::CoutCapture;

// These are the seventeen keys a record carries. The blank-record test asserts that the sent JSON
// has exactly 17 members, so adding a key here also means changing that count.
const char* const keys[] = {"id",
                            "date",
                            "debit_account_code",
                            "debit_account_name",
                            "debit_account_category",
                            "debit_money",
                            "credit_account_code",
                            "credit_account_name",
                            "credit_account_category",
                            "credit_money",
                            "journal_description_id",
                            "journal_description_name",
                            "journal_description_classify",
                            "journal_description",
                            "valid",
                            "always_on",
                            "updated_at"};

// Each test starts from this served record and changes or removes one key at a time, so every case
// differs from a known-good record by just that key.
Json::Value element() {
    return kiv::test::served_journal();
}

// Reports whether the constructor accepts the value. A rejection counts only if it is the one
// boolean check failure with this exact message, and that same text plus a newline reached stdout
// while CoutCapture held it. A throw from any other check fails the test even though false is
// still returned.
bool accepted(const Json::Value& value) {
    CoutCapture capture;
    try {
        kiv::format::Journal journal(value);
        return true;
    } catch (const kiv::assert::Error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "(include/format/quorvel/journal,84):[CHECK BOOLEAN] FALSE");
        EXPECT_EQ(capture.out.str(), std::string(error.what()) + "\n");
        return false;
    }
}

}  // namespace

TEST(Journal, ReadsEveryFieldOfAnElement) {
    const kiv::format::Journal journal(element());
    EXPECT_EQ(journal.id, 12u);
    EXPECT_EQ(journal.date, "2025-04-01 00:00:00");
    EXPECT_EQ(journal.debit_account_code, 521u);
    EXPECT_EQ(journal.debit_account_name, "地代家賃");
    EXPECT_EQ(journal.debit_account_category, 2u);
    EXPECT_EQ(journal.debit_money, 80000);
    EXPECT_EQ(journal.credit_account_code, 102u);
    EXPECT_EQ(journal.credit_account_name, "普通預金");
    EXPECT_EQ(journal.credit_account_category, 3u);
    EXPECT_EQ(journal.credit_money, 80000);
    EXPECT_EQ(journal.journal_description_id, 1u);
    EXPECT_EQ(journal.journal_description_name, "事務所家賃");
    EXPECT_EQ(journal.journal_description_classify, "固定費");
    EXPECT_EQ(journal.journal_description, "4月分");
    EXPECT_TRUE(journal.valid);
    EXPECT_FALSE(journal.always_on);
    EXPECT_EQ(journal.updated_at, "2025-04-02 09:30:00");
    EXPECT_EQ(json_of(journal), element());
}

// Dropping any one key must be rejected, and so must a null, an array or a bare number handed in
// place of an object.
TEST(Journal, EveryKeyIsRequired) {
    for (const char* key : keys) {
        Json::Value value = element();
        value.removeMember(key);
        EXPECT_FALSE(accepted(value)) << key;
    }
    EXPECT_FALSE(accepted(Json::Value()));
    EXPECT_FALSE(accepted(Json::Value(Json::arrayValue)));
    EXPECT_FALSE(accepted(Json::Value(5)));
}

TEST(Journal, EveryKeyMustHoldItsJsonType) {
    struct Case {
        const char* key;
        Json::Value value;
        bool accepted;
    };
    // id must fit an unsigned 32-bit integer: 4294967295 passes but 4294967296, -1 and the string
    // "12" fail. debit_money is a signed 32-bit integer: -500 passes, 2147483648.0 fails. date is
    // checked only for the "YYYY-MM-DD hh:mm:ss" shape, so "9999-99-99 99:99:99" passes.
    // updated_at takes any string, even an empty one, but not null.
    const std::vector<Case> cases = {
        {"id", -1, false},
        {"id", "12", false},
        {"id", Json::UInt64(4294967296ull), false},
        {"id", 4294967295u, true},
        {"debit_money", -500, true},
        {"debit_money", 2147483648.0, false},
        {"credit_money", "500", false},
        {"debit_account_category", 9, true},  // the range is not this record's check
        {"debit_account_name", 1, false},
        {"debit_account_name", "", true},
        {"valid", 1, false},
        {"always_on", "true", false},
        {"updated_at", "", true},
        {"updated_at", "yesterday", true},
        {"updated_at", Json::Value(), false},
        {"date", "2025-04-01", false},
        {"date", "2025-4-1 00:00:00", false},
        {"date", "2025-04-01T00:00:00", false},
        {"date", "2025-04-01 00:00:00", true},
        {"date", "9999-99-99 99:99:99", true},  // the shape only
    };
    for (const auto& c : cases) {
        Json::Value value = element();
        value[c.key] = c.value;
        EXPECT_EQ(accepted(value), c.accepted) << c.key << " = " << c.value.toStyledString();
    }
}

// The extra key "memo" survives the read, so json_of returns the whole input value rather than
// rebuilding it from the members.
TEST(Journal, ExtraKeysAreKeptAndSentBack) {
    Json::Value value = element();
    value["memo"] = "kept";
    const kiv::format::Journal journal(value);
    EXPECT_EQ(json_of(journal)["memo"].asString(), "kept");
    EXPECT_NE(json_of(journal).toStyledString().find("\"memo\" : \"kept\""), std::string::npos);
    EXPECT_EQ(json_of(journal), value);
    // members and value are not kept in step: what is sent is the value
    kiv::format::Journal edited = journal;
    edited.value["date"] = "2025-05-01 00:00:00";
    EXPECT_EQ(edited.date, "2025-04-01 00:00:00");
    EXPECT_EQ(json_of(edited)["date"].asString(), "2025-05-01 00:00:00");
    EXPECT_EQ(json_of(edited)["memo"].asString(), "kept");
    EXPECT_EQ(json_of(journal)["date"].asString(), "2025-04-01 00:00:00");
}

// A default record holds zeros, empty strings and false, yet still sends all seventeen keys with
// the unsigned, int and bool types that the checks demand.
TEST(Journal, BlankAndFieldRecordsHoldExactlyTheSeventeenKeys) {
    const kiv::format::Journal blank;
    EXPECT_EQ(blank.id, 0u);
    EXPECT_EQ(blank.date, "");
    EXPECT_EQ(blank.debit_money, 0);
    EXPECT_FALSE(blank.valid);
    EXPECT_FALSE(blank.always_on);
    const Json::Value sent = json_of(blank);
    ASSERT_EQ(sent.size(), 17u);
    for (const char* key : keys) EXPECT_TRUE(sent.isMember(key)) << key;
    EXPECT_TRUE(sent["id"].isUInt());
    EXPECT_TRUE(sent["debit_money"].isInt());
    EXPECT_TRUE(sent["valid"].isBool());
    EXPECT_EQ(sent["updated_at"].asString(), "");

    // Fields follow the order of keys. Negative money and empty description strings are allowed,
    // and reading json_of back through the checking constructor gives the same JSON.
    const kiv::format::Journal fields(
        kiv::format::Journal::Fields{3, "2025-06-30 00:00:00", 101, "現金", 3, -1200, 401, "売上高",
                                     1, -1200, 0, "", "", "返品", true, true, ""});
    EXPECT_EQ(json_of(fields).size(), 17u);
    // a record built from fields reads back through the checking constructor unchanged
    const kiv::format::Journal read(json_of(fields));
    EXPECT_EQ(json_of(read), json_of(fields));
    EXPECT_EQ(read.credit_money, -1200);
    EXPECT_EQ(read.journal_description, "返品");
}
