#pragma once
// One journal entry as the data service serves it: the record's own tests and the entry
// writer's tests start from the same answer.
#include <json/value.h>

namespace kiv::test {

inline Json::Value served_journal() {
    Json::Value v(Json::objectValue);
    v["id"] = 12;
    v["date"] = "2025-04-01 00:00:00";
    v["debit_account_code"] = 521;
    v["debit_account_name"] = "地代家賃";
    v["debit_account_category"] = 2;
    v["debit_money"] = 80000;
    v["credit_account_code"] = 102;
    v["credit_account_name"] = "普通預金";
    v["credit_account_category"] = 3;
    v["credit_money"] = 80000;
    v["journal_description_id"] = 1;
    v["journal_description_name"] = "事務所家賃";
    v["journal_description_classify"] = "固定費";
    v["journal_description"] = "4月分";
    v["valid"] = true;
    v["always_on"] = false;
    v["updated_at"] = "2025-04-02 09:30:00";
    return v;
}

}  // namespace kiv::test
