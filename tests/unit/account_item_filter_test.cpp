// Named filters over account items: their keys and what they keep.
#include "format/quorvel/account_item_filter.hpp"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace {

namespace filter = kiv::format::account_item::filter;
using kiv::format::AccountItem;

// Unchecked, so that the colour can also be one the service would refuse.
AccountItem item(unsigned year, unsigned code, std::string name, unsigned category,
                 std::string color) {
    // Fields receives the code twice, before and after the year. No colour check is made, so any
    // colour text passes.
    return AccountItem(AccountItem::Fields{code, year, code, name, category, color});
}

// Codes are collected in list order, duplicates included. The expectations therefore check both
// which items a filter keeps and their order: 101 appears once for 2025 and once for 2024.
std::vector<unsigned> codes(const std::list<AccountItem>& items) {
    std::vector<unsigned> found;
    for (const auto& i : items) found.push_back(i.code);
    return found;
}

}  // namespace

TEST(AccountItemFilter, KeysAndKeptItemsInTheirOrder) {
    const std::list<AccountItem> items{
        item(2025, 101, "現金", 3, "#aabbcc"), item(2024, 101, "現金", 3, "#aabbcc"),
        item(2025, 511, "Fee", 2, "#505050"), item(2025, 512, "fee", 0, "#aabbcc"),
        item(2025, 102, "普通預金", 3, "#AABBCC")};
    struct Case {
        kiv::format::account_item::NamedFilter named;
        std::string key;
        std::vector<unsigned> kept;
    };
    // Worked outcomes: name("") keeps all five items. Name matching is case-sensitive, so "fee"
    // keeps 512 but not "Fee". Colour matching is exact text, so "#aabbcc" keeps 101, 101 and 512
    // but not 102's "#AABBCC".
    const std::vector<Case> cases{
        {filter::year(2025), "year:2025", {101, 511, 512, 102}},
        {filter::year(999), "year:999", {}},
        {filter::code(101), "code:101", {101, 101}},
        {filter::code(7), "code:7", {}},
        {filter::name("現"), "name:現", {101, 101}},
        {filter::name(""), "name:", {101, 101, 511, 512, 102}},
        {filter::name("fee"), "name:fee", {512}},  // case-sensitive
        {filter::category(kiv::format::FinancialCategory(0)), "category:0", {512}},
        {filter::category(kiv::format::ASSET), "category:3", {101, 101, 102}},
        {filter::color("#aabbcc"), "color:#aabbcc", {101, 101, 512}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.named.first, c.key);
        // The key is streamed into the second check so a failing case names itself.
        EXPECT_EQ(codes(c.named.second(items)), c.kept) << c.key;
    }
}
