// Named filters over journal entries and the nine filter rows' input operations: keys, what
// they keep, and which texts they refuse.
#include "format/quorvel/journal_filter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "assert/assert.hpp"
#include "gui/components/organisms/journal/journal_filter_inputs.hpp"
#include "store/store.hpp"

namespace {

namespace filter = kiv::format::journal::filter;
using kiv::format::Journal;
using kiv::format::journal::NamedFilter;

// Varies only the fields the filters read: id, date, both account codes, description, the two
// flags and updated_at. Every other field is a fixed constant.
Journal entry(std::uint32_t id, std::string date, std::uint32_t debit, std::uint32_t credit,
              std::string description, bool valid, bool always_on, std::string updated_at) {
    return Journal(Journal::Fields{id, date, debit, "", 0, 1000, credit, "", 0, 1000, 0, "", "",
                                   description, valid, always_on, updated_at});
}

// Collects ids in list order, so each comparison also checks that a filter keeps the entries in
// their order.
std::vector<std::uint32_t> ids(const std::list<Journal>& entries) {
    std::vector<std::uint32_t> found;
    for (const auto& e : entries) found.push_back(e.id);
    return found;
}

// Entries sit at the first and last second of a day, differ in letter case, and include an empty
// and a free-text updated_at. Entry 5 uses zero account codes and an empty description.
const std::list<Journal> entries{
    entry(1, "2024-04-01 00:00:00", 42, 101, "家賃 4月", true, false, "2024-04-02 10:00:00"),
    entry(2, "2024-04-01 23:59:59", 101, 42, "Rent", false, true, "2024-05-01 00:00:00"),
    entry(3, "2024-04-30 23:59:59", 42, 7, "rent", true, true, ""),
    entry(4, "2024-05-01 00:00:00", 7, 101, "家賃 5月", false, false, "not a date"),
    entry(5, "2024-03-31 23:59:59", 0, 0, "", true, false, "2024-03-31 12:00:00"),
};

}  // namespace

TEST(JournalFilter, KeysAndKeptEntriesInTheirOrder) {
    struct Case {
        NamedFilter named;
        std::string key;
        std::vector<std::uint32_t> kept;
    };
    // A worked case: date_to keeps id 3 at the last second of its bound day but drops id 4 at
    // midnight of the next day. The month-13 text is still made into a filter: as a from-bound it
    // keeps nothing, and as a to-bound it keeps all five. A flag's key shows true as 1 and false
    // as 0.
    const std::vector<Case> cases{
        // both bounds inclusive, whole days: the time of day plays no part
        {filter::date_from("2024-04-01"), "date_from:2024-04-01", {1, 2, 3, 4}},
        {filter::date_to("2024-04-30"), "date_to:2024-04-30", {1, 2, 3, 5}},
        {filter::date_from("2024-13-45"), "date_from:2024-13-45", {}},
        {filter::date_to("2024-13-45"), "date_to:2024-13-45", {1, 2, 3, 4, 5}},
        {filter::debit_account_code(42), "debit_account_code:42", {1, 3}},
        {filter::credit_account_code(101), "credit_account_code:101", {1, 4}},
        {filter::debit_account_code(0), "debit_account_code:0", {5}},
        {filter::description("家賃"), "description:家賃", {1, 4}},
        {filter::description("rent"), "description:rent", {3}},  // letter case matters
        {filter::description(""), "description:", {1, 2, 3, 4, 5}},
        {filter::valid(true), "valid:1", {1, 3, 5}},
        {filter::valid(false), "valid:0", {2, 4}},
        {filter::always_on(true), "always_on:1", {2, 3}},
        {filter::always_on(false), "always_on:0", {1, 4, 5}},
        // an updated_at that is no date-time (empty, free text) is passed over, not fatal
        {filter::updated_at_from("2024-04-02"), "updated_at_from:2024-04-02", {1, 2}},
        {filter::updated_at_to("2024-04-30"), "updated_at_to:2024-04-30", {1, 5}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.named.first, c.key);
        EXPECT_EQ(ids(c.named.second(entries)), c.kept) << c.key;
    }
    // One after the other, as the table applies them: a from-bound after the to-bound
    // leaves nothing.
    const auto from = filter::date_from("2024-05-01"), to = filter::date_to("2024-04-30");
    // Each filter maps a list to a list, so applying one to the other's result keeps only entries
    // that pass both.
    EXPECT_TRUE(to.second(from.second(entries)).empty());
    // The date conversion throws the project assertion on slash-separated text. The filters above
    // gave no error even for the month-13 text.
    EXPECT_THROW(kiv::utils::date_to_ymd("2024/04/01"), kiv::assert::Error);
}

namespace {

// Members are built in declaration order, so store, mod, key_list and handed all exist before
// inputs takes them. mod sets only the store; the other parts are null.
struct Inputs : ::testing::Test {
    Store store;
    kiv::gui::MOD mod{nullptr, nullptr, nullptr, &store, nullptr};
    std::shared_ptr<std::list<std::string>> key_list = std::make_shared<std::list<std::string>>();
    // Refers to the list that key_list holds and that inputs shares, so the test reads the keys
    // inputs records.
    std::list<std::string>& keys = *key_list;
    std::vector<NamedFilter> handed;
    kiv::gui::journal::FilterInputs inputs{
        mod, [this](NamedFilter named) { handed.push_back(named); }, key_list};

    // Counts only the refusal message, so other messages in the store do not change the count.
    std::size_t refusals() const {
        std::size_t n = 0;
        for (const auto& m : store.messages_snapshot())
            n += m.text == "[FILTER JOURNAL] Invalid Input Data Type" ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(Inputs, AcceptedTextsRecordTheKeyAndHandTheFilterOn) {
    using Op = kiv::gui::journal::FilterInput;
    struct Case {
        const Op* op;
        std::string text;
        std::string key;
    };
    // Codes drop leading zeros ("0042" becomes 42), and 2147483647 is the largest code accepted. A
    // description is kept as typed, spaces included. A flag accepts only these exact spellings.
    // The month-13 date passes because only its form is checked.
    const std::vector<Case> cases{
        {&inputs.insert_date_from_fc, "2024-04-01", "date_from:2024-04-01"},
        {&inputs.insert_date_to_fc, "2024-13-45", "date_to:2024-13-45"},
        {&inputs.insert_debit_account_code_fc, "0042", "debit_account_code:42"},
        {&inputs.insert_credit_account_code_fc, "2147483647", "credit_account_code:2147483647"},
        {&inputs.insert_description_fc, "", "description:"},
        {&inputs.insert_description_fc, " 家賃 ", "description: 家賃 "},
        {&inputs.insert_valid_fc, "true", "valid:1"},
        {&inputs.insert_valid_fc, "TRUE", "valid:1"},
        {&inputs.insert_valid_fc, "1", "valid:1"},
        {&inputs.insert_valid_fc, "真", "valid:1"},
        {&inputs.insert_always_on_fc, "false", "always_on:0"},
        {&inputs.insert_always_on_fc, "FALSE", "always_on:0"},
        {&inputs.insert_always_on_fc, "0", "always_on:0"},
        {&inputs.insert_always_on_fc, "偽", "always_on:0"},
        {&inputs.insert_updated_at_from_fc, "2025-01-01", "updated_at_from:2025-01-01"},
        {&inputs.insert_updated_at_to_fc, "2025-03-31", "updated_at_to:2025-03-31"},
    };
    std::list<std::string> expected;
    // Each accepted text appends its key and hands its filter to the callback at once, in the
    // order typed.
    for (const auto& c : cases) {
        (*c.op)(c.text);
        expected.push_back(c.key);
        ASSERT_FALSE(handed.empty()) << c.text;
        EXPECT_EQ(handed.back().first, c.key);
    }
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(refusals(), 0u);
    EXPECT_FALSE(store.alert.load());
    // The same text twice records its key twice.
    inputs.insert_valid_fc("1");
    // Five: the four accepted valid cases above plus this call. A repeated key is appended again,
    // never merged.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "valid:1"), 5);
}

TEST_F(Inputs, RefusedTextsOnlyRaiseTheMessage) {
    using Op = kiv::gui::journal::FilterInput;
    struct Case {
        const Op* op;
        std::string text;
    };
    // Refused texts include mixed case, a leading or trailing blank, empty text, a negative code,
    // 2147483648, slashes and an unpadded date.
    const std::vector<Case> cases{
        {&inputs.insert_valid_fc, "真偽"},  // the row's starting text
        {&inputs.insert_valid_fc, "True"},
        {&inputs.insert_valid_fc, "yes"},
        {&inputs.insert_valid_fc, " 1"},
        {&inputs.insert_always_on_fc, ""},
        {&inputs.insert_debit_account_code_fc, ""},
        {&inputs.insert_debit_account_code_fc, "-5"},
        {&inputs.insert_credit_account_code_fc, "2147483648"},  // beyond 32 signed bits
        {&inputs.insert_date_from_fc, "2024/04/01"},
        {&inputs.insert_date_to_fc, "2024-4-1"},
        {&inputs.insert_updated_at_from_fc, " 2024-04-01"},
        {&inputs.insert_updated_at_to_fc, "2024-04-01 "},
    };
    for (const auto& c : cases) (*c.op)(c.text);
    // Each refused text adds one message and raises the alert, and it neither records a key nor
    // hands on a filter.
    EXPECT_EQ(refusals(), cases.size());
    EXPECT_TRUE(store.alert.load());
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(handed.empty());
}
