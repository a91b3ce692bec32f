// The subsidiary book's logic: the description narrowing and classification filter, the filter
// rows' rules and handlers, the texts of an entry turned into the keys that are sent, the
// previous-year copy's body, the picker's names, and the main header's toggle and close.
#include <gtest/gtest.h>
#include <json/value.h>

#include <map>

#include "format/quorvel/journal.hpp"
#include "format/quorvel/journal_entry.hpp"
#include "format/quorvel/subjournal_filter.hpp"
#include "gui/components/organisms/subjournal/subjournal_copy_header_action_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_description_picker_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_filter_keys.hpp"
#include "gui/components/pages/subjournal/subjournal_table_page_component.hpp"
#include "store/store.hpp"

namespace {

// Only the description name, classification and update time vary; the date is fixed and every
// other field keeps its default, so each filter below sees just the field it tests.
kiv::format::Journal entry(std::string name, std::string classify, std::string updated_at) {
    kiv::format::Journal journal;
    journal.journal_description_name = std::move(name);
    journal.journal_description_classify = std::move(classify);
    journal.updated_at = std::move(updated_at);
    journal.date = "2025-05-01 00:00:00";
    return journal;
}

// Keeps the entries' order, so comparing these lists also checks that a filter keeps its input
// order.
std::list<std::string> names_of(const std::list<kiv::format::Journal>& entries) {
    std::list<std::string> names;
    for (const auto& e : entries) names.push_back(e.journal_description_name);
    return names;
}

kiv::format::JournalDescription description(unsigned year, std::string name) {
    kiv::format::JournalDescription d;
    d.year = year;
    d.name = std::move(name);
    return d;
}

}  // namespace

// Each filter is a pair: the key text recorded for it, and a function from an entry list to the
// entries it keeps.
TEST(SubjournalFilter, TheChosenNameKeepsEveryEntryWhoseNameContainsIt) {
    const std::list<kiv::format::Journal> entries{entry("売上", "売上", ""),
                                                  entry("事務所家賃", "固定費", ""),
                                                  entry("売上値引", "売上", "")};
    const auto [key, keep] = kiv::format::journal::filter::description_name("売上");
    EXPECT_EQ(key, "description_name:売上");
    // Matching is by containment, so "売上値引" is kept beside "売上" and "事務所家賃" is dropped.
    EXPECT_EQ(names_of(keep(entries)), (std::list<std::string>{"売上", "売上値引"}));
    // a UUID text, the page's name before any choice, keeps nothing
    EXPECT_TRUE(kiv::format::journal::filter::description_name("0e9c6a2e-4b1f-4a53-9d1e-2c5b7e")
                    .second(entries)
                    .empty());

    // The classification filter also matches by containment: "売" keeps both entries classified
    // "売上".
    const auto classify = kiv::format::journal::filter::description_classify("売");
    EXPECT_EQ(classify.first, "classify:売");
    EXPECT_EQ(names_of(classify.second(entries)), (std::list<std::string>{"売上", "売上値引"}));
    // Every text contains the empty one, so an empty classification keeps all three entries.
    EXPECT_EQ(kiv::format::journal::filter::description_classify("").second(entries).size(), 3u);
}

// Leading zeros are accepted; 2147483647 is the largest code read and one past it is refused, as
// are a sign, a space, a trailing letter and empty text.
TEST(SubjournalFilter, CodesAreReadIntoSignedThirtyTwoBits) {
    EXPECT_EQ(kiv::format::subjournal::read_code("0012"), 12u);
    EXPECT_EQ(kiv::format::subjournal::read_code("2147483647"), 2147483647u);
    for (const char* refused : {"2147483648", "99999999999", "+1", "-1", " 1", "1a", ""})
        EXPECT_FALSE(kiv::format::subjournal::read_code(refused)) << refused;
}

// An accepted text appends its key to the shared list and hands the named filter to the install
// callback; a refused text leaves both alone and posts one message to the store.
TEST(SubjournalFilterKeys, RowsRecordTheirKeyOrRefuseUnderTheirTag) {
    Store store;
    kiv::gui::MOD mod(nullptr, nullptr, nullptr, &store, nullptr);
    auto keys = std::make_shared<std::list<std::string>>();
    std::list<kiv::format::subjournal::Named> installed;
    const kiv::gui::subjournal::FilterKeyHandlers handlers(
        mod, [&](kiv::format::subjournal::Named named) { installed.push_back(named); }, keys);

    struct Case {
        const kiv::gui::subjournal::FilterKeyHandler* handler;
        std::string text;
        std::string key;  // empty: refused
    };
    // Dates are checked by shape only: "2024-13-45" passes as date_to, while "2024-4-1" lacks
    // two-digit fields and a trailing space is refused; codes go through read_code, so "0012"
    // becomes 12.
    const std::vector<Case> cases{
        {&handlers.insert_date_from_fc, "2024-04-01", "date_from:2024-04-01"},
        {&handlers.insert_date_to_fc, "2024-13-45", "date_to:2024-13-45"},
        {&handlers.insert_date_from_fc, "2024-4-1", ""},
        {&handlers.insert_updated_at_from_fc, "2024-04-01 ", ""},
        {&handlers.insert_debit_account_code_fc, "0012", "debit_account_code:12"},
        {&handlers.insert_credit_account_code_fc, "99999999999", ""},
        {&handlers.insert_classify_fc, "", "classify:"},
        {&handlers.insert_description_fc, "", "description:"},
        {&handlers.insert_valid_fc, "真", "valid:1"},
        {&handlers.insert_valid_fc, "FALSE", "valid:0"},
        {&handlers.insert_always_on_fc, "真偽", ""},
        {&handlers.insert_always_on_fc, "True", ""},
    };
    // Counted so that the store ends with exactly one message per refusal and none for an accepted
    // text.
    std::size_t refusals = 0;
    for (const auto& c : cases) {
        const std::size_t before = keys->size();
        (*c.handler)(c.text);
        if (c.key.empty()) {
            ++refusals;
            EXPECT_EQ(keys->size(), before) << c.text;
            EXPECT_EQ(store.messages_snapshot().back().text,
                      "[FILTER SUBJOURNAL] Invalid Input Data Type");
        } else {
            EXPECT_EQ(keys->back(), c.key);
            EXPECT_EQ(installed.back().first, c.key);
        }
    }
    EXPECT_EQ(store.messages_snapshot().size(), refusals);
}

// The bound is a day: "a", late on that same day, is kept, "c" from the day before is dropped, and
// so is "b", whose update time is empty.
TEST(SubjournalFilterKeys, AnUpdatedAtBoundPassesOverEntriesWithoutAnUpdateTime) {
    Store store;
    kiv::gui::MOD mod(nullptr, nullptr, nullptr, &store, nullptr);
    std::list<kiv::format::subjournal::Named> installed;
    const kiv::gui::subjournal::FilterKeyHandlers handlers(
        mod, [&](kiv::format::subjournal::Named named) { installed.push_back(named); },
        std::make_shared<std::list<std::string>>());
    handlers.insert_updated_at_from_fc("2025-04-01");
    ASSERT_EQ(installed.size(), 1u);
    const std::list<kiv::format::Journal> entries{entry("a", "", "2025-04-01 23:59:59"),
                                                  entry("b", "", ""),
                                                  entry("c", "", "2025-03-31 18:00:00")};
    EXPECT_EQ(names_of(installed.back().second(entries)), std::list<std::string>{"a"});
}

// write_entry fills the record's JSON value from the row's texts and returns false on any bad
// text, writing nothing then.
TEST(SubjournalEntry, TextsBecomeTheNineKeysOrNothing) {
    // Amounts may carry a sign ("+100", "-100"), but codes may not, as the "+401" case below
    // shows.
    kiv::format::journal::EntryTexts ok{"2025-05-01", "401",   "+100", "101", "-100",
                                        21,           "5月分", true,   false};
    kiv::format::Journal record;
    ASSERT_TRUE(kiv::format::journal::write_entry(record.value, ok));
    const Json::Value sent = json_of(record);
    // A bare day is sent with the time 00:00:00 added.
    EXPECT_EQ(sent["date"].asString(), "2025-05-01 00:00:00");
    EXPECT_EQ(sent["debit_account_code"].asInt(), 401);
    EXPECT_EQ(sent["debit_money"].asInt(), 100);
    EXPECT_EQ(sent["credit_money"].asInt(), -100);
    EXPECT_EQ(sent["journal_description_id"].asUInt(), 21u);
    EXPECT_EQ(sent["journal_description"].asString(), "5月分");
    EXPECT_TRUE(sent["valid"].asBool());
    // The description's name is not among the written keys; it stays at its default.
    EXPECT_EQ(sent["journal_description_name"].asString(), "");
    // The same seventeen keys as the entry the data service serves.
    EXPECT_EQ(sent.size(), 17u);

    struct Refused {
        const char* why;
        std::function<void(kiv::format::journal::EntryTexts&)> spoil;
    };
    const std::vector<Refused> refused{
        {"slashes", [](auto& t) { t.date = "2024/04/01"; }},
        {"no such day", [](auto& t) { t.date = "2024-13-45"; }},
        {"signed code", [](auto& t) { t.debit_account_code = "+401"; }},
        {"empty amount", [](auto& t) { t.credit_money = ""; }},
        {"eleven digits", [](auto& t) { t.debit_money = "12345678901"; }},
        {"code over 32 bits", [](auto& t) { t.credit_account_code = "4294967296"; }},
        {"no classification", [](auto& t) { t.journal_description_id = 0; }},
    };
    // Each case spoils one field of a copy of the good texts, so that field alone causes the
    // refusal.
    for (const auto& r : refused) {
        auto texts = ok;
        r.spoil(texts);
        kiv::format::Journal untouched;
        EXPECT_FALSE(kiv::format::journal::write_entry(untouched.value, texts)) << r.why;
        // Comparing with a default record shows that a refusal writes no key at all, not even the
        // ones before the bad text.
        EXPECT_EQ(json_of(untouched), json_of(kiv::format::Journal())) << r.why;
    }
    // the row's check lines report a day that does not exist as a failed date
    for (const char* date : {"2024/04/01", "2027-02-29"}) {
        auto texts = ok;
        texts.date = date;
        // Of the five check flags only the first, the date, fails: slashes and 29 February of a
        // non-leap year are reported the same way.
        const auto checks = kiv::format::journal::entry_checks(texts);
        EXPECT_EQ(checks, (std::array<bool, 5>{false, true, true, true, true})) << date;
    }
}

TEST(SubjournalCopy, TheBodyNamesThePreviousYearAndTheChosenDescription) {
    // 2025 and "売上" give the first day of 2024 and that name in the body that is sent.
    const auto record = SubjournalCopyHeaderActionComponent::Copy::request_record(2025, "売上");
    Json::Value expected = json_of(kiv::format::Journal());
    expected["date"] = "2024-01-01 00:00:00";
    expected["journal_description_name"] = "売上";
    EXPECT_EQ(json_of(record), expected);
    EXPECT_EQ(json_of(record).size(), 17u);
    // The name reaches only the JSON value; the record's own name field stays empty.
    EXPECT_EQ(record.journal_description_name, "");
}

// Only the given year's descriptions count, and a repeated name keeps the place where it first
// appeared.
TEST(SubjournalPicker, OneNamePerDistinctNameOfTheYearInFirstOrder) {
    const std::list<kiv::format::JournalDescription> descriptions{
        description(2025, "売上"), description(2024, "前年だけ"), description(2025, "家賃"),
        description(2025, "売上"), description(2025, "売上値引")};
    EXPECT_EQ(SubjournalDescriptionPickerComponent::distinct_names(descriptions, 2025),
              (std::list<std::string>{"売上", "家賃", "売上値引"}));
    EXPECT_TRUE(SubjournalDescriptionPickerComponent::distinct_names({}, 2025).empty());
}

// Toggle opens SELECT from CLOSED and closes from any other mode; close always ends in CLOSED;
// both shut only the listed windows the map already holds.
TEST(SubjournalPage, ToggleAndCloseSetTheModeAndClosePickersTheStoreKnows) {
    namespace sj = kiv::gui::subjournal;
    // "calender" is the window id as the map holds it; "unknown" is absent from the map and must
    // not be added.
    const std::list<std::string> ids{"calender", "unknown"};
    for (auto [from, toggled] :
         std::vector<std::pair<sj::OPERATION, sj::OPERATION>>{{sj::CLOSED, sj::SELECT},
                                                              {sj::SELECT, sj::CLOSED},
                                                              {sj::FORM, sj::CLOSED},
                                                              {sj::FILTER, sj::CLOSED}}) {
        std::map<std::string, bool> windows{{"calender", true}, {"other", true}};
        sj::OPERATION mode = from;
        SubjournalTablePageComponent::toggle(mode, windows, ids);
        EXPECT_EQ(mode, toggled);
        EXPECT_EQ(windows, (std::map<std::string, bool>{{"calender", false}, {"other", true}}));

        mode = from;
        windows["calender"] = true;
        SubjournalTablePageComponent::close(mode, windows, ids);
        EXPECT_EQ(mode, sj::CLOSED);
        EXPECT_FALSE(windows.at("calender"));
        EXPECT_FALSE(windows.contains("unknown"));
    }
}
