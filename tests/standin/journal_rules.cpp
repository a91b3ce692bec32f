/*
 * Applies the journal rules behind the data service's writes. An entry must pass the journals
 * schema. It then gets its account names and categories from the account items of its date's
 * fiscal year, its description name and classify from the descriptions, and an updated_at of the
 * server's time. After that it is inserted or updated. Two bulk operations work on a year as named
 * by a body's "date": deleting the invalid entries, and copying one description's entries into the
 * following year. Every result is an Answer, with refusals made by failure(status, text).
 */
#include "journal_rules.hpp"

#include "dates.hpp"

namespace standin {

namespace {

// The checks and filling that POST and PUT share; the record is stored by `keep`.
template <typename Keep>
Answer take_journal(Records& records, Json::Value journal, const std::string& now, Keep keep) {
    // The schema's problem text is empty when the record passes. It is checked before any field is
    // read.
    if (auto problem = records.journals.schema().problem(journal); !problem.empty())
        return failure(400, problem);
    // An unparsable date falls back to year 0 instead of failing here, and the account lookup
    // below decides.
    const int year = fiscal_year_of(journal["date"].asString()).value_or(0);
    const AccountTable accounts = account_table(records, year);
    if (auto problem = fill_journal(accounts, records.journal_descriptions, journal);
        !problem.empty())
        return failure(400, problem);
    // Any updated_at in the body is replaced with the server's time.
    journal["updated_at"] = now;
    return keep(std::move(journal));
}

// The year named by the first four characters of a blank record's "date".
std::optional<int> year_of_blank(const Json::Value& blank, std::string& problem) {
    // The first failing check sets `problem`, in order: object, key present, string, leading year.
    if (!blank.isObject()) {
        problem = "the body is not an object";
    } else if (!blank.isMember("date")) {
        problem = "missing key: date";
    } else if (!blank["date"].isString()) {
        problem = "wrong type of key: date";
    } else if (auto year = leading_year(blank["date"].asString())) {
        return year;
    } else {
        problem = "date does not start with a year";
    }
    return std::nullopt;
}

}  // namespace

// Keyed by account code. emplace keeps the first item when a year lists a code twice.
AccountTable account_table(const Records& records, int year) {
    AccountTable table;
    for (const Json::Value& item : records.account_items.list(year))
        table.items.emplace(item["code"].asUInt(),
                            AccountTable::Item{item["name"].asString(), item["category"].asUInt()});
    return table;
}

std::string fill_journal(const AccountTable& accounts, const Resource& descriptions,
                         Json::Value& journal) {
    // Stops at the first side whose code is missing. A debit side already filled stays written
    // into `journal`.
    for (const char* side : {"debit", "credit"}) {
        const std::string prefix = side;
        const unsigned code = journal[prefix + "_account_code"].asUInt();
        auto found = accounts.items.find(code);
        if (found == accounts.items.end())
            return "no account item " + std::to_string(code) + " in the entry's fiscal year";
        journal[prefix + "_account_name"] = found->second.name;
        journal[prefix + "_account_category"] = found->second.category;
    }
    const unsigned description_id = journal["journal_description_id"].asUInt();
    // Id 0 means no description, and the given name and classify fields are left as they are.
    if (description_id != 0) {
        const Json::Value* description = descriptions.find(description_id);
        if (!description) return "no journal description " + std::to_string(description_id);
        journal["journal_description_name"] = (*description)["name"];
        journal["journal_description_classify"] = (*description)["classify"];
    }
    return "";
}

Answer post_journal(Records& records, Json::Value journal, const std::string& now) {
    return take_journal(records, std::move(journal), now,
                        [&](Json::Value filled) { return records.journals.insert(filled); });
}

Answer put_journal(Records& records, Json::Value journal, const std::string& now) {
    // 404 applies only when the id is an unsigned number that is not stored. Other id shapes reach
    // the schema check.
    if (journal.isObject() && journal["id"].isUInt() &&
        !records.journals.find(journal["id"].asUInt()))
        return failure(404, "no record with this id");
    return take_journal(records, std::move(journal), now,
                        [&](Json::Value filled) { return records.journals.update(filled); });
}

Answer delete_invalid_journals(Records& records, const Json::Value& blank) {
    std::string problem;
    const auto year = year_of_blank(blank, problem);
    if (!year) return failure(400, problem);
    Json::Value body;
    // Deletes the year's entries whose "valid" is not true and reports how many went.
    body["deleted"] = Json::UInt64(records.journals.remove_if(
        *year, [](const Json::Value& journal) { return !journal["valid"].asBool(); }));
    return {200, body};
}

Answer copy_journals(Records& records, const Json::Value& blank, const std::string& now) {
    std::string problem;
    const auto previous = year_of_blank(blank, problem);
    if (!previous) return failure(400, problem);
    if (!blank.isMember("journal_description_name"))
        return failure(400, "missing key: journal_description_name");
    if (!blank["journal_description_name"].isString())
        return failure(400, "wrong type of key: journal_description_name");
    const std::string name = blank["journal_description_name"].asString();
    // A blank dated "2023-..." copies from fiscal year 2023 into 2024.
    const int year = *previous + 1;

    std::vector<Json::Value> copies;
    for (Json::Value journal : records.journals.list(*previous)) {
        // Entries match on their stored description name, compared exactly.
        if (journal["journal_description_name"].asString() != name) continue;
        journal["date"] = one_year_later(journal["date"].asString());
        copies.push_back(std::move(journal));
    }
    if (copies.empty()) {
        Json::Value body;
        body["copied"] = 0u;
        return {200, body};
    }
    // year Y's description: the one whose prev_id points back, else the one of the same name
    const std::vector<Json::Value> descriptions = records.journal_descriptions.list(year);
    // A source description with id 8 maps to the next year's description whose prev_id is 8.
    // prev_id 0 never links. Without a link, the same name is used.
    const auto mapped = [&](unsigned previous_id) -> const Json::Value* {
        for (const Json::Value& d : descriptions)
            if (previous_id != 0 && d["prev_id"].asUInt() == previous_id) return &d;
        for (const Json::Value& d : descriptions)
            if (d["name"].asString() == name) return &d;
        return nullptr;
    };
    const AccountTable accounts = account_table(records, year);
    // every copy is checked before the first is stored, so a refusal changes nothing
    for (Json::Value& copy : copies) {
        // One missing description or account refuses the whole copy. Nothing has been inserted at
        // that point.
        const Json::Value* description = mapped(copy["journal_description_id"].asUInt());
        if (!description)
            return failure(400,
                           "no journal description \"" + name + "\" in " + std::to_string(year));
        copy["journal_description_id"] = (*description)["id"];
        if (auto refused = fill_journal(accounts, records.journal_descriptions, copy);
            !refused.empty())
            return failure(400, refused);
        // The source's id is cleared, as with every new record given to insert here.
        copy["id"] = 0u;
        copy["updated_at"] = now;
    }
    for (const Json::Value& copy : copies) records.journals.insert(copy);
    Json::Value body;
    // Reports the number of entries copied. A name with no entries in the earlier year returns 0
    // above.
    body["copied"] = Json::UInt64(copies.size());
    return {200, body};
}

}  // namespace standin
