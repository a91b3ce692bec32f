// A small bookkeeping year of a one-person shop, the same at every start: the current fiscal
// year in full and a few entries of the year before it.
#include <cstdio>
#include <string>

#include "records.hpp"

namespace standin {

namespace {

struct Account {
    unsigned code;
    const char* name;
    unsigned category;  // 1 収益, 2 費用, 3 資産, 4 負債, 5 資本
    const char* color;
};

const Account accounts[] = {
    {101, "現金", 3, "#f6e3b4"},       {102, "普通預金", 3, "#f1dca0"},
    {111, "売掛金", 3, "#ecd6a8"},     {121, "商品", 3, "#e8cf98"},
    {131, "備品", 3, "#e2c98e"},       {201, "買掛金", 4, "#c6dbf0"},
    {211, "未払金", 4, "#b8d1eb"},     {221, "預り金", 4, "#aac8e6"},
    {301, "資本金", 5, "#d8ccf0"},     {401, "売上高", 1, "#c6ecc8"},
    {411, "受取利息", 1, "#b6e3b9"},   {501, "仕入高", 2, "#f4c8c8"},
    {511, "給料手当", 2, "#f1bcbc"},   {521, "地代家賃", 2, "#eeb1b1"},
    {531, "水道光熱費", 2, "#f0c4b2"}, {541, "通信費", 2, "#eecbbb"},
    {551, "消耗品費", 2, "#f3d0c3"},   {561, "旅費交通費", 2, "#f5d7cc"},
};

struct Description {
    unsigned rank;
    const char* name;
    const char* classify;
    const char* color;
};

const Description descriptions[] = {
    {1, "事務所家賃", "固定費", "#e0d4f5"}, {2, "電気料金", "光熱費", "#fbe2b8"},
    {3, "水道料金", "光熱費", "#d2ecfa"},   {4, "インターネット回線", "通信費", "#d8f0dc"},
    {5, "携帯電話", "通信費", "#cdeed3"},   {6, "文房具", "消耗品", "#f6e0e8"},
    {7, "商品仕入", "仕入", "#f8d3c3"},     {8, "商品売上", "売上", "#cfe9c2"},
    {9, "給与支払", "人件費", "#e9d9c7"},   {10, "電車代", "交通費", "#dbe3f1"},
    {11, "預金利息", "営業外", "#eeeeb8"},
};

const Account& account(unsigned code) {
    for (const Account& a : accounts)
        if (a.code == code) return a;
    return accounts[0];
}

std::string date_text(int year, unsigned month, unsigned day, const char* time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %s", year, month, day, time);
    return text;
}

// One entry of the fiscal year `fy`, in its month `month` (4 .. 15, where 13 to 15 are the
// January to March of the next calendar year).
void entry(Resource& journals, unsigned description_base, int fy, unsigned month, unsigned day,
           unsigned debit, unsigned credit, int money, unsigned description, const char* text,
           bool valid = true, bool always_on = false) {
    const int year = month > 12 ? fy + 1 : fy;
    const unsigned m = month > 12 ? month - 12 : month;
    const Account& d = account(debit);
    const Account& c = account(credit);
    // description 0: an entry of no journal description
    const Description none{0, "", "", ""};
    const Description& desc = description ? descriptions[description - 1] : none;
    Json::Value v(Json::objectValue);
    v["id"] = 0u;
    v["date"] = date_text(year, m, day, "00:00:00");
    v["debit_account_code"] = d.code;
    v["debit_account_name"] = d.name;
    v["debit_account_category"] = d.category;
    v["debit_money"] = money;
    v["credit_account_code"] = c.code;
    v["credit_account_name"] = c.name;
    v["credit_account_category"] = c.category;
    v["credit_money"] = money;
    v["journal_description_id"] = description ? description_base + description : 0u;
    v["journal_description_name"] = desc.name;
    v["journal_description_classify"] = desc.classify;
    v["journal_description"] = text;
    v["valid"] = valid;
    v["always_on"] = always_on;
    v["updated_at"] = "";
    journals.insert(v, date_text(year, m, day, "18:00:00"));
}

// `previous_first_id`: the id of the first description of the year before, 0 when none
void year_of_masters(Records& records, int year, unsigned previous_first_id) {
    for (const Account& a : accounts) {
        Json::Value v(Json::objectValue);
        v["id"] = 0u;
        v["year"] = unsigned(year);
        v["code"] = a.code;
        v["name"] = a.name;
        v["category"] = a.category;
        v["color"] = a.color;
        records.account_items.insert(v, "");
    }
    for (unsigned i = 0; i < std::size(descriptions); ++i) {
        const Description& d = descriptions[i];
        Json::Value v(Json::objectValue);
        v["id"] = 0u;
        v["prev_id"] = previous_first_id ? previous_first_id + i : 0u;
        v["year"] = unsigned(year);
        v["rank"] = d.rank;
        v["name"] = d.name;
        v["classify"] = d.classify;
        v["color"] = d.color;
        records.journal_descriptions.insert(v, "");
    }
}

}  // namespace

void fill_demo(Records& records, int fy, const std::string&) {
    // description ids: 1 .. 11 the year before, 12 .. 22 the current year
    const unsigned previous = 0;
    const unsigned current = unsigned(std::size(descriptions));
    year_of_masters(records, fy - 1, 0);
    year_of_masters(records, fy, previous + 1);

    // the year before: its last quarter
    for (unsigned month : {13u, 14u, 15u}) {
        entry(records.journals, previous, fy - 1, month, 5, 521, 102, 80000, 1, "事務所家賃", true,
              true);
        entry(records.journals, previous, fy - 1, month, 25, 102, 401, 140000 + month * 1000, 8,
              "月次売上");
    }

    // the current year, month by month
    entry(records.journals, current, fy, 4, 1, 102, 301, 1000000, 0, "元入金");
    for (unsigned month = 4; month <= 15; ++month) {
        entry(records.journals, current, fy, month, 5, 521, 102, 80000, 1, "事務所家賃", true,
              true);
        if (month % 2 == 0)
            entry(records.journals, current, fy, month, 12, 531, 102, 6200 + month * 150, 2,
                  "電気料金");
        else
            entry(records.journals, current, fy, month, 12, 501, 201, 52000 + month * 800, 7,
                  "商品仕入");
        entry(records.journals, current, fy, month, 25, 111, 401, 150000 + month * 2500, 8,
              "月次売上");
    }
    entry(records.journals, current, fy, 4, 8, 551, 101, 1980, 6, "コピー用紙");
    entry(records.journals, current, fy, 5, 20, 541, 102, 5280, 4, "光回線");
    entry(records.journals, current, fy, 6, 3, 561, 101, 840, 10, "取引先訪問");
    entry(records.journals, current, fy, 9, 30, 102, 411, 12, 11, "普通預金利息");
    // two entries marked invalid: the year's bulk deletion removes them
    entry(records.journals, current, fy, 7, 14, 551, 101, 3300, 6, "二重入力", false);
    entry(records.journals, current, fy, 10, 2, 561, 101, 1200, 10, "取消済み", false);
}

}  // namespace standin
