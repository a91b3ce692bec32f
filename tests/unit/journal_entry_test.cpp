// The one writer of a typed journal entry, as the journal form and row use it (no description
// id): what it writes over a served entry, what it leaves, and the refusals it shares with the
// subsidiary book's entries.
#include "format/quorvel/journal_entry.hpp"

#include <gtest/gtest.h>
#include <json/value.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "format/quorvel/journal.hpp"
#include "served_journal.hpp"

namespace {

// A served entry with a time of day, a description of its own and a key the record does not know.
Json::Value served_journal_entry() {
    Json::Value v = kiv::test::served_journal();
    v["date"] = "2025-04-01 13:45:00";
    v["journal_description_id"] = 21;
    v["memo"] = "kept";
    return v;
}

}  // namespace

TEST(JournalEntry, WithoutADescriptionIdOnlyTheTypedKeysReplaceTheServedOnes) {
    kiv::format::Journal record(served_journal_entry());
    const kiv::format::journal::EntryTexts typed{"2025-06-02", "007", "+1000", "101", "-5",
                                                 std::nullopt, "",    false,   true};
    ASSERT_TRUE(kiv::format::journal::write_entry(record.value, typed));

    Json::Value expected = served_journal_entry();
    expected["date"] = "2025-06-02 00:00:00";  // the served time of day is dropped
    expected["debit_account_code"] = 7;
    expected["debit_money"] = 1000;
    expected["credit_account_code"] = 101;
    expected["credit_money"] = -5;
    expected["journal_description"] = "";
    expected["valid"] = false;
    expected["always_on"] = true;
    EXPECT_EQ(kiv::format::json_of(record), expected);

    // A blank record (the journal form's) sends its zero id, the form writes none.
    kiv::format::Journal blank;
    ASSERT_TRUE(kiv::format::journal::write_entry(blank.value, typed));
    EXPECT_EQ(kiv::format::json_of(blank)["journal_description_id"].asUInt(), 0u);
    EXPECT_EQ(kiv::format::json_of(blank).size(), 17u);
}

TEST(JournalEntry, TheLimitsOfThirtyTwoBitsAreSentAsTyped) {
    kiv::format::Journal record;
    ASSERT_TRUE(kiv::format::journal::write_entry(
        record.value, {"2028-02-29", "2147483647", "-2147483648", "0", "2147483647", std::nullopt,
                       "x", true, false}));
    const Json::Value sent = kiv::format::json_of(record);
    EXPECT_EQ(sent["date"].asString(), "2028-02-29 00:00:00");
    EXPECT_EQ(sent["debit_account_code"].asInt(), 2147483647);
    EXPECT_EQ(sent["debit_money"].asInt(), -2147483647 - 1);
    EXPECT_EQ(sent["credit_account_code"].asInt(), 0);
}

// The same refusals hold with and without a description id; a refused entry writes nothing.
TEST(JournalEntry, EveryRefusalLeavesTheRecordAsItWas) {
    using Texts = kiv::format::journal::EntryTexts;
    struct Refused {
        const char* why;
        std::function<void(Texts&)> spoil;
    };
    const std::vector<Refused> refused{
        {"date without padding", [](Texts& t) { t.date = "2024-4-1"; }},
        {"empty date", [](Texts& t) { t.date = ""; }},
        {"date with a time", [](Texts& t) { t.date = "2024-04-01 00:00:00"; }},
        {"29 February of a common year", [](Texts& t) { t.date = "2027-02-29"; }},
        {"31 April", [](Texts& t) { t.date = "2026-04-31"; }},
        {"month 13", [](Texts& t) { t.date = "2026-13-45"; }},
        {"all zeros", [](Texts& t) { t.date = "0000-00-00"; }},
        {"empty code", [](Texts& t) { t.debit_account_code = ""; }},
        {"code with letters", [](Texts& t) { t.credit_account_code = "12a"; }},
        {"negative code", [](Texts& t) { t.debit_account_code = "-5"; }},
        {"code with a blank", [](Texts& t) { t.debit_account_code = " 5"; }},
        {"amount with a comma", [](Texts& t) { t.debit_money = "1,000"; }},
        {"amount with a fraction", [](Texts& t) { t.credit_money = "12.5"; }},
        {"empty amount", [](Texts& t) { t.credit_money = ""; }},
        {"two signs", [](Texts& t) { t.debit_money = "+-1"; }},
        {"code above 31 bits", [](Texts& t) { t.credit_account_code = "2147483648"; }},
        {"amount below 32 bits", [](Texts& t) { t.debit_money = "-2147483649"; }},
        {"pasted digits", [](Texts& t) { t.credit_money = std::string(40000, '9'); }},
    };
    for (const std::optional<std::uint32_t> id :
         {std::optional<std::uint32_t>(), std::optional<std::uint32_t>(21)}) {
        const Texts valid{"2025-05-01", "401", "100", "101", "100", id, "5月分", true, false};
        for (const auto& r : refused) {
            Texts texts = valid;
            r.spoil(texts);
            kiv::format::Journal record(served_journal_entry());
            EXPECT_FALSE(kiv::format::journal::write_entry(record.value, texts))
                << r.why << " id " << id.has_value();
            EXPECT_EQ(kiv::format::json_of(record), served_journal_entry())
                << r.why << " id " << id.has_value();
        }
        kiv::format::Journal record(served_journal_entry());
        EXPECT_TRUE(kiv::format::journal::write_entry(record.value, valid)) << id.has_value();
    }
}
