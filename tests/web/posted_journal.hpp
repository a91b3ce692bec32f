#pragma once
// A journal entry as the client's form posts it: the keys the form fills, the names, categories
// and stamp left blank for the service to fill. Stand-in tests seed their entries with it.
#include <json/value.h>

#include <string>

namespace kiv::test {

inline Json::Value posted_journal(const std::string& date, unsigned debit, unsigned credit,
                                  int money, unsigned description_id = 0,
                                  const std::string& text = "") {
    Json::Value v(Json::objectValue);
    v["id"] = 0u;
    v["date"] = date;
    v["debit_account_code"] = debit;
    v["debit_account_name"] = "";
    v["debit_account_category"] = 0u;
    v["debit_money"] = money;
    v["credit_account_code"] = credit;
    v["credit_account_name"] = "";
    v["credit_account_category"] = 0u;
    v["credit_money"] = money;
    v["journal_description_id"] = description_id;
    v["journal_description_name"] = "";
    v["journal_description_classify"] = "";
    v["journal_description"] = text;
    v["valid"] = true;
    v["always_on"] = false;
    v["updated_at"] = "";
    return v;
}

}  // namespace kiv::test
