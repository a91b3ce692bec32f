/*
 * Writes closed-period general-ledger lines and financial-statement lines, each given as a JSON
 * array text, to CSV files and checks the exact bytes. The checks cover a Japanese header row,
 * CRLF line ends, quoting of fields that hold commas or quotes, lines kept in body order, and an
 * empty category name for category 0. A refused body must leave an existing file unchanged with no
 * stray file beside it. Each test works in its own temporary folder.
 */
#include "web/export/closed_period_csv.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "assert/assert.hpp"
#include "cout_capture.hpp"

namespace fs = std::filesystem;
using namespace kiv::web::csv_export;

namespace {

using kiv::test::CoutCapture;

// Reads in binary mode so the file's \r\n line ends come back unchanged for the byte-exact
// comparisons.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder name joins the process id and the test's name, so runs and tests do not share a
// folder. It is removed both on creation and on destruction, so leftovers from an earlier run
// cannot change the entry count checked below.
struct TempFolder {
    fs::path path = fs::temp_directory_path() /
                    ("kiv_closed_csv_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempFolder() { fs::remove_all(path); }
    ~TempFolder() { fs::remove_all(path); }
};

// The description is spliced in raw, so callers pass it already as a JSON literal with its quotes.
// The date goes inside quotes as given.
std::string ledger(const std::string& date, const std::string& description, int debit, int credit) {
    return R"({"id":1,"journal_closed_id":2,"date":")" + date +
           R"(","account_code":102,"account_name":"普通預金","account_category":3,)"
           R"("corresponed_account_code":401,"corresponed_account_name":"売上高",)"
           R"("corresponed_account_category":1,"journal_description":)" +
           description + R"(,"debit_money":)" + std::to_string(debit) + R"(,"credit_money":)" +
           std::to_string(credit) + R"(,"created_at":"2026-03-31 23:00:00"})";
}

// The account name is spliced in raw as a JSON literal, like the ledger's description.
std::string statement(int category, const std::string& name, int money) {
    return R"({"id":1,"journal_closed_id":2,"year":2025,"financial_category":)" +
           std::to_string(category) + R"(,"account_code":102,"account_name":)" + name +
           R"(,"money":)" + std::to_string(money) + R"(,"created_at":"2026-03-31 23:00:00"})";
}

}  // namespace

TEST(GeneralLedgerCsv, WritesHeaderAndLinesInServiceOrder) {
    TempFolder folder;
    // The folder was just removed, so writing here requires the writer to create the missing
    // parent folders.
    const fs::path target = folder.path / "csv" / "general_ledger.csv";
    const std::string body = "[" + ledger("2024-04-01 09:30:00", R"("家賃, 4月分")", 1200, 0) +
                             "," + ledger("2024-03-31 00:00:00", R"("say \"hi\"")", 0, -1500) +
                             "," + ledger("2024-05-02 00:00:00", R"("")", 7, 8) + "]";
    write_general_ledger_csv(body, target);
    // Only the date part of each date is written. The lines are not sorted, inner quotes are
    // doubled, and an empty description gives an empty field.
    EXPECT_EQ(read_file(target),
              "仕訳日,勘定科目,相手科目,摘要欄,借方金額,貸方金額\r\n"
              "2024-04-01,普通預金,売上高,\"家賃, 4月分\",1200,0\r\n"
              "2024-03-31,普通預金,売上高,\"say \"\"hi\"\"\",0,-1500\r\n"
              "2024-05-02,普通預金,売上高,,7,8\r\n");
}

TEST(GeneralLedgerCsv, EmptyListGivesHeaderOnlyAndABadLineKeepsTheOldFile) {
    TempFolder folder;
    const fs::path target = folder.path / "general_ledger.csv";
    write_general_ledger_csv(std::string_view("[]"), target);
    EXPECT_EQ(read_file(target), "仕訳日,勘定科目,相手科目,摘要欄,借方金額,貸方金額\r\n");

    const std::string bad = "[" + ledger("2024-04-01 09:30:00", R"("a")", 1, 0) + "," +
                            ledger("2024-04-01", R"("b")", 1, 0) + "]";
    CoutCapture silence;
    // The second element's date has no time, so the whole body is refused with a check error. An
    // object where an array is expected also throws.
    EXPECT_THROW(write_general_ledger_csv(bad, target), kiv::assert::Error);
    EXPECT_THROW(write_general_ledger_csv(std::string_view("{}"), target), std::exception);
    EXPECT_EQ(read_file(target), "仕訳日,勘定科目,相手科目,摘要欄,借方金額,貸方金額\r\n");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path)) ++entries;
    EXPECT_EQ(entries, 1u) << "no temporary file is left behind";
}

// Categories are written as names, 3 as 資産 and 1 as 収益, while 0 gives an empty field. Lines keep
// the order of the body.
TEST(FinancialStatementCsv, WritesCategoryNamesUnsortedAndEmptyForCategoryZero) {
    TempFolder folder;
    const fs::path target = folder.path / "financial_statement.csv";
    const std::string body =
        "[" + statement(3, R"("普通預金")", 1000) + "," + statement(1, R"("売上高")", 5) + "," +
        statement(3, R"("現金,小口")", -1200) + "," + statement(0, R"("雑")", 0) + "]";
    write_financial_statement_csv(body, target);
    EXPECT_EQ(read_file(target),
              "区分,勘定科目,金額\r\n"
              "資産,普通預金,1000\r\n"
              "収益,売上高,5\r\n"
              "資産,\"現金,小口\",-1200\r\n"
              ",雑,0\r\n");
}
