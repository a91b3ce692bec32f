#include "seed.hpp"

#include <string>
#include <vector>

#include "dates.hpp"
#include "journal_rules.hpp"

namespace standin {

Answer seed_journals(Records& records, int year, std::uint32_t count) {
    if (count > most_seeded_entries)
        return failure(400, "at most " + std::to_string(most_seeded_entries) + " entries");
    const AccountTable accounts = account_table(records, year);
    if (accounts.items.size() < 2) return failure(400, "the year has no account items");
    std::vector<unsigned> codes;
    for (const auto& [code, item] : accounts.items) codes.push_back(code);
    std::vector<unsigned> descriptions;
    for (const Json::Value& d : records.journal_descriptions.list(year))
        descriptions.push_back(d["id"].asUInt());

    const std::string stamp = now_text();
    for (std::uint32_t i = 0; i < count; ++i) {
        const unsigned debit = codes[i % codes.size()];
        const unsigned credit = codes[(i * 7 + 3) % codes.size()];
        const int money = int(100 + (i * 37) % 500000);
        Json::Value journal(Json::objectValue);
        journal["id"] = 0u;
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
        journal["valid"] = i % 50 != 49;
        journal["always_on"] = false;
        journal["updated_at"] = stamp;
        fill_journal(accounts, records.journal_descriptions, journal);
        records.journals.insert(std::move(journal));
    }
    Json::Value body;
    body["seeded"] = count;
    return {200, body};
}

}  // namespace standin
