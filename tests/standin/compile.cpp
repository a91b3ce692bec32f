/*
 * Turns one fiscal year's journal entries into a closed period and its general-ledger and
 * financial-statement records. compile_args checks the request body, and compile then inserts the
 * period, splits each valid entry into a debit line and a credit line, sorts them by account, date
 * and entry, writes them as ledger records while summing each account, and finally writes one
 * statement line per account. compile changes the records without locking, so its callers hold the
 * service mutex while it runs.
 */
#include "compile.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace standin {

namespace {

struct Side {
    unsigned code;
    std::string name;
    unsigned category;
};

// Reads the three account fields that share a prefix such as "debit"; a field that is absent reads
// as 0 or as an empty name.
Side side(const Json::Value& journal, const std::string& prefix) {
    return {journal[prefix + "_account_code"].asUInt(),
            journal[prefix + "_account_name"].asString(),
            journal[prefix + "_account_category"].asUInt()};
}

// 費用 (2) and 資産 (3) grow on the debit side; 収益, 負債 and 資本 on the credit side.
bool debit_normal(unsigned category) {
    return category == 2 || category == 3;
}

// Statement amounts are 32-bit: a seeded year can add up to more, which is held at the limit.
int clamp_money(std::int64_t money) {
    // For example, a debit total of 3,000,000,000 becomes 2147483647 rather than wrapping.
    return int(std::clamp<std::int64_t>(money, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<CompileArgs> compile_args(const Json::Value& body, std::string& problem) {
    if (!body.isObject()) {
        problem = "the body is not an object";
        return std::nullopt;
    }
    // All three keys are checked for presence first, so a body without "year" reports the missing
    // key, not a wrong type.
    for (const char* key : {"user", "year", "closed_off"})
        if (!body.isMember(key)) {
            problem = std::string("missing key: ") + key;
            return std::nullopt;
        }
    // Only the first problem is reported; extra keys are caught last, once the three known keys
    // are valid. The user is checked but not kept.
    if (!body["user"].isString())
        problem = "wrong type of key: user";
    else if (!body["year"].isUInt())
        problem = "wrong type of key: year";
    else if (body["year"].asUInt() < 1000 || body["year"].asUInt() > 9999)
        problem = "year is not a four-digit year";
    else if (!body["closed_off"].isBool())
        problem = "wrong type of key: closed_off";
    else if (body.size() != 3)
        problem = "unknown keys besides user, year and closed_off";
    if (!problem.empty()) return std::nullopt;
    return CompileArgs{body["year"].asUInt(), body["closed_off"].asBool()};
}

std::uint32_t compile(Records& records, const CompileArgs& args, const std::string& now) {
    Json::Value period(Json::objectValue);
    period["id"] = 0u;
    period["year"] = args.year;
    period["closed_off"] = args.closed_off;
    period["created_at"] = now;
    // The period's id is taken from the body that insert returns, not from the 0 set above.
    const std::uint32_t period_id = records.journal_closed.insert(period).body["id"].asUInt();

    // a ledger is read account by account, each in date order
    struct Line {
        Side account;
        Side other;
        std::string date;
        std::uint32_t entry;
        std::string description;
        int debit;
        int credit;
    };
    std::vector<Line> lines;
    for (const Json::Value& journal : records.journals.list(args.year)) {
        if (!journal["valid"].asBool()) continue;
        const Side debit = side(journal, "debit");
        const Side credit = side(journal, "credit");
        const std::string date = journal["date"].asString();
        const std::uint32_t entry = journal["id"].asUInt();
        const std::string text = journal["journal_description"].asString();
        // Each entry yields two lines: the debit account's line carries debit_money and credit 0,
        // the credit account's line the reverse, and each names the other side.
        lines.push_back({debit, credit, date, entry, text, journal["debit_money"].asInt(), 0});
        lines.push_back({credit, debit, date, entry, text, 0, journal["credit_money"].asInt()});
    }
    // Dates are compared as text; because the sort is stable, lines with equal keys stay in
    // journal order, so an entry's debit line stays ahead of its credit line.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return std::tie(a.account.code, a.date, a.entry) <
               std::tie(b.account.code, b.date, b.entry);
    });

    // every account item of the year gets a statement line, unused ones with 0
    struct Balance {
        std::string name;
        unsigned category;
        std::int64_t debit = 0;
        std::int64_t credit = 0;
    };
    // Seeded from the year's account items so that unused accounts still get a zero line; a
    // repeated code keeps the later item.
    std::map<unsigned, Balance> balances;
    for (const Json::Value& item : records.account_items.list(args.year))
        balances[item["code"].asUInt()] = {item["name"].asString(), item["category"].asUInt()};

    for (const Line& line : lines) {
        Json::Value ledger(Json::objectValue);
        ledger["id"] = 0u;
        ledger["journal_closed_id"] = period_id;
        ledger["date"] = line.date;
        ledger["account_code"] = line.account.code;
        ledger["account_name"] = line.account.name;
        ledger["account_category"] = line.account.category;
        ledger["corresponed_account_code"] = line.other.code;
        ledger["corresponed_account_name"] = line.other.name;
        ledger["corresponed_account_category"] = line.other.category;
        ledger["journal_description"] = line.description;
        ledger["debit_money"] = line.debit;
        ledger["credit_money"] = line.credit;
        ledger["created_at"] = now;
        records.general_ledgers.insert(ledger);

        // An account missing from the item list is added with the name and category of its first
        // ledger line; an existing balance keeps the name from the item list.
        auto [balance, added] = balances.try_emplace(
            line.account.code, Balance{line.account.name, line.account.category});
        balance->second.debit += line.debit;
        balance->second.credit += line.credit;
    }

    for (const auto& [code, balance] : balances) {
        // For example, a category 3 account with debit 500 and credit 200 gives 300, while a
        // credit-side account with the same totals gives -300. The map yields the lines in account
        // code order.
        const std::int64_t money = debit_normal(balance.category) ? balance.debit - balance.credit
                                                                  : balance.credit - balance.debit;
        Json::Value statement(Json::objectValue);
        statement["id"] = 0u;
        statement["journal_closed_id"] = period_id;
        statement["year"] = args.year;
        statement["financial_category"] = balance.category;
        statement["account_code"] = code;
        statement["account_name"] = balance.name;
        statement["money"] = clamp_money(money);
        statement["created_at"] = now;
        records.financial_statements.insert(statement);
    }
    return period_id;
}

}  // namespace standin
