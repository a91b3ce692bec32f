// The demo data: the books of a small one-person shop, the same at every start. FY is the current
// fiscal year (April to March, from today's UTC date); ids are assigned in this order.
//
// - Account items: the same 21 in FY-1 (ids 1-21) and FY (ids 22-42), over all five categories;
//   571 "支払手数料(振込,代引)" has a comma in its name.
// - Journal descriptions: the same 13 in FY-1 (ids 1-13, prev_id 0) and FY (ids 14-26, prev_id
//   pointing back); "売上" (id 8 / 21) is contained in "売上値引" (id 9 / 22).
// - Journal entries, FY-1 (ids 1-22): 21 valid entries (12 of "事務所家賃", always_on; 4 of
//   "売上") and one invalid one.
// - Journal entries, FY (ids 23-83, 61 entries): 26 of "売上" (more than 24); 12 of "事務所家賃"
//   (always_on); 2 invalid ones ("二重入力", "取消済み"); one with an empty updated_at
//   ("期首残高確認"); one text with a comma ("振込手数料(A社,B社分)"); a negative amount (-30000,
//   "売上値引") and a large one (2,100,000,000, "店舗改装"). Every other updated_at is the
//   entry's date at 18:00:00.
// - Closed periods: one of FY-1 (id 1, closed_off true, created_at FY-04-10 09:00:00) with 42
//   general-ledger lines and 21 statement lines in all five categories; none of FY.
#include <string>

#include "compile.hpp"
#include "dates.hpp"
#include "journal_rules.hpp"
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
    {101, "現金", 3, "#f6e3b4"},
    {102, "普通預金", 3, "#f1dca0"},
    {111, "売掛金", 3, "#ecd6a8"},
    {121, "商品", 3, "#e8cf98"},
    {131, "備品", 3, "#e2c98e"},
    {201, "買掛金", 4, "#c6dbf0"},
    {211, "未払金", 4, "#b8d1eb"},
    {221, "預り金", 4, "#aac8e6"},
    {301, "資本金", 5, "#d8ccf0"},
    {311, "事業主借", 5, "#cfc1ec"},
    {401, "売上高", 1, "#c6ecc8"},
    {402, "売上値引", 1, "#bde6c0"},
    {411, "受取利息", 1, "#b6e3b9"},
    {501, "仕入高", 2, "#f4c8c8"},
    {511, "給料手当", 2, "#f1bcbc"},
    {521, "地代家賃", 2, "#eeb1b1"},
    {531, "水道光熱費", 2, "#f0c4b2"},
    {541, "通信費", 2, "#eecbbb"},
    {551, "消耗品費", 2, "#f3d0c3"},
    {561, "旅費交通費", 2, "#f5d7cc"},
    {571, "支払手数料(振込,代引)", 2, "#f7dcd2"},
};

struct Description {
    unsigned rank;
    const char* name;
    const char* classify;
    const char* color;
};

const Description descriptions[] = {
    {1, "事務所家賃", "固定費", "#e0d4f5"},  {2, "電気料金", "光熱費", "#fbe2b8"},
    {3, "水道料金", "光熱費", "#d2ecfa"},    {4, "インターネット回線", "通信費", "#d8f0dc"},
    {5, "携帯電話", "通信費", "#cdeed3"},    {6, "文房具", "消耗品", "#f6e0e8"},
    {7, "商品仕入", "仕入", "#f8d3c3"},      {8, "売上", "売上", "#cfe9c2"},
    {9, "売上値引", "売上", "#c4e3b5"},      {10, "給与支払", "人件費", "#e9d9c7"},
    {11, "電車代", "交通費", "#dbe3f1"},     {12, "預金利息", "営業外", "#eeeeb8"},
    {13, "振込手数料", "手数料", "#f2e4d8"},
};
constexpr unsigned description_count = unsigned(std::size(descriptions));

// Description numbers as listed above (1-based); 0 for an entry without a description.
enum : unsigned {
    NONE = 0,
    RENT = 1,
    ELECTRICITY = 2,
    INTERNET = 4,
    STATIONERY = 6,
    PURCHASE = 7,
    SALES = 8,
    DISCOUNT = 9,
    TRAIN = 11,
    INTEREST = 12,
    FEE = 13,
};

// Writes the entries of one fiscal year with names filled from that year's masters.
class YearBook {
  public:
    YearBook(Records& records, int fy, unsigned first_description_id)
        : records_(records),
          fy_(fy),
          first_description_id_(first_description_id),
          accounts_(account_table(records, fy)) {}

    // `month` 4..15: 13 to 15 are January to March of the next calendar year.
    void entry(unsigned month, unsigned day, unsigned debit, unsigned credit, int money,
               unsigned description, const char* text, bool valid = true, bool always_on = false,
               bool stamped = true) {
        const int year = month > 12 ? fy_ + 1 : fy_;
        const unsigned m = month > 12 ? month - 12 : month;
        Json::Value v(Json::objectValue);
        v["id"] = 0u;
        v["date"] = date_text(year, m, day);
        v["debit_account_code"] = debit;
        v["debit_account_name"] = "";
        v["debit_account_category"] = 0u;
        v["debit_money"] = money;
        v["credit_account_code"] = credit;
        v["credit_account_name"] = "";
        v["credit_account_category"] = 0u;
        v["credit_money"] = money;
        v["journal_description_id"] = description ? first_description_id_ + description - 1 : 0u;
        v["journal_description_name"] = "";
        v["journal_description_classify"] = "";
        v["journal_description"] = text;
        v["valid"] = valid;
        v["always_on"] = always_on;
        v["updated_at"] = stamped ? date_text(year, m, day, "18:00:00") : "";
        fill_journal(accounts_, records_.journal_descriptions, v);
        records_.journals.insert(v);
    }

  private:
    Records& records_;
    int fy_;
    unsigned first_description_id_;
    AccountTable accounts_;
};

// `previous_first_id`: the id of the first description of the year before, 0 when none
void masters_of_year(Records& records, int year, unsigned previous_first_id) {
    for (const Account& a : accounts) {
        Json::Value v(Json::objectValue);
        v["id"] = 0u;
        v["year"] = unsigned(year);
        v["code"] = a.code;
        v["name"] = a.name;
        v["category"] = a.category;
        v["color"] = a.color;
        records.account_items.insert(v);
    }
    for (unsigned i = 0; i < description_count; ++i) {
        const Description& d = descriptions[i];
        Json::Value v(Json::objectValue);
        v["id"] = 0u;
        v["prev_id"] = previous_first_id ? previous_first_id + i : 0u;
        v["year"] = unsigned(year);
        v["rank"] = d.rank;
        v["name"] = d.name;
        v["classify"] = d.classify;
        v["color"] = d.color;
        records.journal_descriptions.insert(v);
    }
}

void previous_year(Records& records, int fy) {
    YearBook book(records, fy, 1);
    book.entry(4, 1, 102, 301, 1500000, NONE, "元入金");
    for (unsigned month = 4; month <= 15; ++month)
        book.entry(month, 5, 521, 102, 80000, RENT, "事務所家賃", true, true);
    for (unsigned month : {6u, 9u, 12u, 15u})
        book.entry(month, 25, 111, 401, 300000 + month * 1000, SALES, "四半期売上");
    book.entry(5, 10, 121, 201, 120000, PURCHASE, "商品仕入");
    book.entry(11, 10, 121, 201, 95000, PURCHASE, "商品仕入");
    book.entry(7, 1, 541, 102, 5280, INTERNET, "光回線");
    book.entry(8, 31, 571, 102, 440, FEE, "振込手数料");
    book.entry(10, 4, 551, 101, 2500, STATIONERY, "入力誤り", false);
}

void current_year(Records& records, int fy) {
    YearBook book(records, fy, description_count + 1);
    book.entry(4, 1, 102, 301, 1000000, NONE, "元入金");
    for (unsigned month = 4; month <= 15; ++month) {
        book.entry(month, 5, 521, 102, 80000, RENT, "事務所家賃", true, true);
        if (month % 2 == 0)
            book.entry(month, 12, 531, 102, int(6200 + month * 150), ELECTRICITY, "電気料金");
        else
            book.entry(month, 12, 501, 201, int(52000 + month * 800), PURCHASE, "商品仕入");
        book.entry(month, 10, 111, 401, int(150000 + month * 2500), SALES, "月次売上 前半");
        book.entry(month, 25, 111, 401, int(120000 + month * 1500), SALES, "月次売上 後半");
    }
    book.entry(8, 15, 101, 401, 48000, SALES, "店頭売上");
    book.entry(12, 20, 101, 401, 96000, SALES, "年末セール");
    book.entry(4, 8, 551, 101, 1980, STATIONERY, "コピー用紙");
    book.entry(5, 20, 541, 102, 5280, INTERNET, "光回線");
    book.entry(6, 3, 561, 101, 840, TRAIN, "取引先訪問");
    book.entry(9, 30, 102, 411, 12, INTEREST, "普通預金利息");
    book.entry(11, 18, 402, 111, -30000, DISCOUNT, "売上値引 (返品分の訂正)");
    book.entry(7, 1, 131, 211, 2100000000, NONE, "店舗改装");
    book.entry(10, 31, 571, 102, 660, FEE, "振込手数料(A社,B社分)");
    book.entry(4, 2, 101, 311, 50000, NONE, "期首残高確認", true, false, false);
    // two entries marked invalid: the year's bulk deletion removes them
    book.entry(7, 14, 551, 101, 3300, STATIONERY, "二重入力", false);
    book.entry(10, 2, 561, 101, 1200, TRAIN, "取消済み", false);
}

}  // namespace

void fill_demo(Records& records, int fy) {
    masters_of_year(records, fy - 1, 0);
    masters_of_year(records, fy, 1);
    previous_year(records, fy - 1);
    current_year(records, fy);
    compile(records, {unsigned(fy - 1), true}, date_text(fy, 4, 10, "09:00:00"));
}

}  // namespace standin
