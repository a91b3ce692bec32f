/*
 * Builds four ledger lines from JSON and checks each named filter's key and the ids it keeps from
 * them, in order. Then it drives the filter component's text inputs against a real Store. Refused
 * text installs nothing, adds no key and posts one message to the store per refusal. Accepted text
 * goes through the install callback and onto the shared key list in call order. The keys take the
 * form "name:argument".
 */
#include "format/quorvel/general_ledger_filter.hpp"

#include <gtest/gtest.h>
#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/components/organisms/general_ledger/general_ledger_filter_component.hpp"
#include "store/store.hpp"

namespace filter = kiv::format::general_ledger::filter;
using kiv::format::GeneralLedger;

namespace {

// Only id, date, account, counterpart and description vary; every other field is fixed, so a
// filter can match on nothing but these five.
GeneralLedger line(unsigned id, std::string date, unsigned account, unsigned counterpart,
                   std::string description) {
    Json::Value v;
    v["id"] = id;
    v["journal_closed_id"] = 1;
    v["date"] = date;
    v["account_code"] = account;
    v["account_name"] = "a";
    v["account_category"] = 3;
    v["corresponed_account_code"] = counterpart;
    v["corresponed_account_name"] = "b";
    v["corresponed_account_category"] = 1;
    v["journal_description"] = description;
    v["debit_money"] = 1;
    v["credit_money"] = 0;
    v["created_at"] = "2025-01-01 00:00:00";
    return GeneralLedger(v);
}

const std::list<GeneralLedger> lines{
    line(1, "2024-03-31 23:59:59", 12, 401, "Rent April"),
    line(2, "2024-04-01 00:00:00", 102, 12, "rent may"),
    line(3, "2024-04-01 23:59:59", 12, 102, "売上, 4月"),
    line(4, "2024-12-31 10:00:00", 401, 12, ""),
};

// Runs the filter held in `named.second` over the sample and lists the kept ids in the order they
// come back.
std::vector<unsigned> ids(const filter::Named& named) {
    std::vector<unsigned> out;
    for (const auto& kept : named.second(lines)) out.push_back(kept.id);
    return out;
}

}  // namespace

TEST(GeneralLedgerFilter, KeysAndKeptLinesInOrder) {
    struct Case {
        filter::Named named;
        std::string key;
        std::vector<unsigned> kept;
    };
    // "rent" keeps 2 but not 1's "Rent April", so matching is case-sensitive; an empty description
    // keeps every line; an impossible month keeps none but still yields its key.
    const Case cases[] = {
        {filter::date_from("2024-04-01"), "date_from:2024-04-01", {2, 3, 4}},
        {filter::date_to("2024-04-01"), "date_to:2024-04-01", {1, 2, 3}},
        {filter::date_from("2024-13-01"), "date_from:2024-13-01", {}},
        {filter::account_code(12), "account_code:12", {1, 3}},
        {filter::correspond_code(12), "correspond_code:12", {2, 4}},
        {filter::description("rent"), "description:rent", {2}},
        {filter::description("4月"), "description:4月", {3}},
        {filter::description(""), "description:", {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.named.first, c.key);
        EXPECT_EQ(ids(c.named), c.kept) << c.key;
    }
}

TEST(GeneralLedgerFilter, InputsRefuseUnderTheirOwnTagsAndInstallKeysInOrder) {
    Store store;
    // The MOD carries only the store, the single service these inputs use to post their messages.
    kiv::gui::MOD mod(nullptr, nullptr, nullptr, &store, nullptr);
    auto keys = std::make_shared<std::list<std::string>>();
    std::vector<std::string> installed;
    const auto inputs = GeneralLedgerFilterComponent::make_inputs(
        mod, [&installed](filter::Named named) { installed.push_back(named.first); }, keys);

    // Each input is refused: empty text, an unpadded date, a trailing space, a letter, a sign, and
    // digits past the range a code can hold.
    inputs.date_from("");
    inputs.date_from("2024-4-1");
    inputs.date_to("2024-04-01 ");
    inputs.account_code("12a");
    inputs.correspond_code("-1");
    inputs.account_code("4294967296");  // digits that no code can hold
    EXPECT_TRUE(installed.empty());
    EXPECT_TRUE(keys->empty());

    // "0012" installs as "account_code:12", so codes are read as numbers and print without leading
    // zeros.
    inputs.date_from("2024-04-01");
    inputs.account_code("0012");
    inputs.correspond_code("401");
    inputs.description("");
    inputs.date_to("2024-04-30");
    const std::vector<std::string> expected{"date_from:2024-04-01", "account_code:12",
                                            "correspond_code:401",
                                            "description:", "date_to:2024-04-30"};
    EXPECT_EQ(installed, expected);
    EXPECT_EQ(std::vector<std::string>(keys->begin(), keys->end()), expected);

    // Six messages, one per refused call above, in call order, each under the tag of the input
    // that refused it.
    std::vector<std::string> texts;
    for (const auto& message : store.messages_snapshot()) texts.push_back(message.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "[FILTER GENERAL LEDGER] Invalid Input Data Type",
                         "[FILTER GENERAL LEDGER] Invalid Input Data Type",
                         "[FILTER GENERAL_LEDGER] Invalid Input Data Type",
                         "[FILTER JOURNAL] Invalid Input Data Type",
                         "[FILTER JOURNAL] Invalid Input Data Type",
                         "[FILTER JOURNAL] Invalid Input Data Type",
                     }));
}
