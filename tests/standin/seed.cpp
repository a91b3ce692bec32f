/*
 * Generates bulk data for one fiscal year. seed_journals makes journal entries that cycle through
 * the year's account codes and journal descriptions, filled in by fill_journal like a posted
 * entry; seed_masters adds numbered account items and descriptions whose names all have one
 * length, with light colours. Both refuse counts past their limits before inserting anything, and
 * answer with what they created.
 */
#include "seed.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "dates.hpp"
#include "journal_rules.hpp"

namespace standin {

namespace {

// The characters a generated name is filled with before its number: readable words, so that a
// screenshot of a long list still looks like a bookkeeping screen.
const char* const item_filler[] = {"自", "動", "生", "成", "科", "目"};
const char* const description_filler[] = {"自", "動", "生", "成", "摘", "要"};
// Full-width digits, indexed by their value.
const char* const wide_digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

// Decimal digits of the number, where 0 has one: 1000 gives 4.
unsigned digit_count(std::uint64_t number) {
    unsigned digits = 1;
    for (; number >= 10; number /= 10) ++digits;
    return digits;
}

// Filler characters repeat cyclically for length - digits characters, then the number follows in
// full-width digits, zero-padded to `digits`. Length counts characters, not bytes. With number 7,
// digits 2 and length 5: three filler characters, then "０７".
template <std::size_t N>
std::string generated_name(const char* const (&filler)[N], std::uint64_t number, unsigned digits,
                           unsigned length) {
    std::string name;
    for (unsigned i = 0; i + digits < length; ++i) name += filler[i % N];
    std::string tail;
    for (unsigned i = 0; i < digits; ++i, number /= 10) tail.insert(0, wide_digits[number % 10]);
    return name + tail;
}

// Light colours like the demo's, each apart from its neighbours'.
std::string generated_colour(std::uint32_t i) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", 0xc0 + (i * 29) % 0x40,
                  0xc0 + (i * 53) % 0x40, 0xc0 + (i * 71) % 0x40);
    return text;
}

}  // namespace

Answer seed_journals(Records& records, int year, std::uint32_t count) {
    if (count > most_seeded_entries)
        return failure(400, "at most " + std::to_string(most_seeded_entries) + " entries");
    const AccountTable accounts = account_table(records, year);
    // At least two codes are needed so an entry's credit side can differ from its debit side.
    if (accounts.items.size() < 2) return failure(400, "the year has no account items");
    std::vector<unsigned> codes;
    for (const auto& [code, item] : accounts.items) codes.push_back(code);
    std::vector<unsigned> descriptions;
    for (const Json::Value& d : records.journal_descriptions.list(year))
        descriptions.push_back(d["id"].asUInt());

    const std::string stamp = now_text();
    for (std::uint32_t i = 0; i < count; ++i) {
        const unsigned debit = codes[i % codes.size()];
        // When this lands on the debit code, the next code in order is taken instead, which always
        // differs because codes are unique and there are at least two. With three codes 7i+3 and i
        // always coincide modulo 3, so i = 0 gets debit codes[0] and credit codes[1].
        const unsigned credit = codes[(i * 7 + 3) % codes.size()];
        // Ranges from 100 to 500099; both sides get the same amount, so every entry balances.
        const int money = int(100 + (i * 37) % 500000);
        Json::Value journal(Json::objectValue);
        journal["id"] = 0u;
        // Dates cycle through the first 365 days of the fiscal year.
        journal["date"] = day_of_fiscal_year(year, i % 365);
        journal["debit_account_code"] = debit;
        journal["debit_account_name"] = "";
        journal["debit_account_category"] = 0u;
        journal["debit_money"] = money;
        journal["credit_account_code"] = credit == debit ? codes[(i + 1) % codes.size()] : credit;
        journal["credit_account_name"] = "";
        journal["credit_account_category"] = 0u;
        journal["credit_money"] = money;
        journal["journal_description_id"] =
            descriptions.empty() ? 0u : descriptions[i % descriptions.size()];
        journal["journal_description_name"] = "";
        journal["journal_description_classify"] = "";
        journal["journal_description"] = "自動生成 " + std::to_string(i + 1);
        // Every fiftieth entry (i = 49, 99, ...) is invalid, giving the bulk deletion something to
        // remove.
        journal["valid"] = i % 50 != 49;
        journal["always_on"] = false;
        journal["updated_at"] = stamp;
        // The empty names and zero categories above are placeholders that this fills from the
        // tables; its result is not checked.
        fill_journal(accounts, records.journal_descriptions, journal);
        records.journals.insert(std::move(journal));
    }
    Json::Value body;
    body["seeded"] = count;
    return {200, body};
}

Answer seed_masters(Records& records, int year, const MasterCounts& counts) {
    if (counts.account_items > most_seeded_masters ||
        counts.journal_descriptions > most_seeded_masters)
        return failure(400, "at most " + std::to_string(most_seeded_masters) + " records of each");
    if (counts.name_length > longest_seeded_name)
        return failure(400,
                       "names of at most " + std::to_string(longest_seeded_name) + " characters");
    const auto items = records.account_items.list(year);
    const auto descriptions = records.journal_descriptions.list(year);
    // The highest number a new name will carry is the existing count plus the new count, and its
    // digit count sets the width of every new name's number. With 3 existing items and 120 new
    // ones, 123 gives 3 digits, so a length of 6 leaves 3 filler characters.
    const std::uint64_t last_item = items.size() + counts.account_items;
    const std::uint64_t last_description = descriptions.size() + counts.journal_descriptions;
    if ((counts.account_items > 0 && digit_count(last_item) > counts.name_length) ||
        (counts.journal_descriptions > 0 && digit_count(last_description) > counts.name_length))
        return failure(400, "names too short for their numbers");
    // Codes start at 10000 or right after the highest existing code, whichever is larger; 64-bit
    // arithmetic keeps a code at the unsigned maximum from wrapping to 0.
    std::uint64_t first_code = 10000;
    for (const Json::Value& item : items)
        first_code = std::max<std::uint64_t>(first_code, item["code"].asUInt() + std::uint64_t{1});
    // The last new code must still fit an unsigned 32-bit key.
    if (counts.account_items > 0 &&
        first_code + counts.account_items - 1 > std::numeric_limits<std::uint32_t>::max())
        return failure(400, "no room for the codes");

    for (std::uint32_t i = 0; i < counts.account_items; ++i) {
        Json::Value item(Json::objectValue);
        item["id"] = 0u;
        item["year"] = unsigned(year);
        item["code"] = Json::UInt(first_code + i);
        item["name"] = generated_name(item_filler, items.size() + i + 1, digit_count(last_item),
                                      counts.name_length);
        // Categories cycle through 1 to 5.
        item["category"] = i % 5 + 1;
        item["color"] = generated_colour(i);
        records.account_items.insert(std::move(item));
    }
    for (std::uint32_t i = 0; i < counts.journal_descriptions; ++i) {
        Json::Value description(Json::objectValue);
        description["id"] = 0u;
        description["prev_id"] = 0u;
        description["year"] = unsigned(year);
        // Ranks continue after the year's existing descriptions.
        description["rank"] = Json::UInt(descriptions.size() + i + 1);
        description["name"] = generated_name(description_filler, descriptions.size() + i + 1,
                                             digit_count(last_description), counts.name_length);
        description["classify"] = "自動生成";
        description["color"] = generated_colour(i);
        records.journal_descriptions.insert(std::move(description));
    }
    Json::Value body;
    body["account_items"] = counts.account_items;
    body["journal_descriptions"] = counts.journal_descriptions;
    // Returned so the caller knows which codes were created: first_code up to first_code + count -
    // 1.
    body["first_code"] = Json::UInt(first_code);
    return {200, body};
}

}  // namespace standin
