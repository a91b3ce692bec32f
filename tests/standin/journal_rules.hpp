#pragma once
// What the data service does to journal entries beyond storing them: the names, categories and
// time stamp it fills in, the bulk deletion of invalid entries and the copy from the year before.
#include <json/value.h>

#include <map>
#include <string>

#include "records.hpp"

namespace standin {

// One fiscal year's account items by code: name and category.
struct AccountTable {
    struct Item {
        std::string name;
        unsigned category;
    };
    std::map<unsigned, Item> items;
};
AccountTable account_table(const Records& records, int year);

// Fills the account names and categories from `accounts` (the entry's fiscal year's) and the
// description's name and classification from its id (when not 0). Empty on success, else why the
// entry cannot be taken.
std::string fill_journal(const AccountTable& accounts, const Resource& descriptions,
                         Json::Value& journal);

// POST and PUT of /journals/json: checked, filled, stamped with `now`.
Answer post_journal(Records& records, Json::Value journal, const std::string& now);
Answer put_journal(Records& records, Json::Value journal, const std::string& now);
// DELETE /journals/invalid/json: the invalid entries of the fiscal year named by the first four
// characters of "date".
Answer delete_invalid_journals(Records& records, const Json::Value& blank);
// POST /journals/copy/json: the year before's entries of one description name into the year
// after it.
Answer copy_journals(Records& records, const Json::Value& blank, const std::string& now);

}  // namespace standin
