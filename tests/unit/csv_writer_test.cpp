#include "utils/csv_writer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assert/assert.hpp"
#include "cout_capture.hpp"
#include "web/export/journal_csv.hpp"

namespace fs = std::filesystem;

namespace {

using kiv::test::CoutCapture;

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct TempFolder {
    fs::path path = fs::temp_directory_path() /
                    ("kiv_csv_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempFolder() { fs::remove_all(path); }
    ~TempFolder() { fs::remove_all(path); }
    std::size_t entries() const {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(path)) ++count;
        return count;
    }
};

std::string entry(const std::string& date, const std::string& description, int debit_money,
                  bool valid = true, const std::string& extra = "") {
    return R"({"id":1,"date":")" + date +
           R"(","debit_account_code":521,"debit_account_name":"地代家賃","debit_account_category":2,)"
           R"("debit_money":)" +
           std::to_string(debit_money) +
           R"(,"credit_account_code":102,"credit_account_name":"普通預金","credit_account_category":3,)"
           R"("credit_money":80000,"journal_description_id":1,"journal_description_name":"事務所家賃",)"
           R"("journal_description_classify":"固定費","journal_description":)" +
           description + R"(,"valid":)" + (valid ? "true" : "false") +
           R"(,"always_on":false,"updated_at":"")" + extra + "}";
}

}  // namespace

TEST(CsvWriter, QuotesOnlyFieldsThatNeedIt) {
    struct Case {
        std::string field, written;
    };
    const Case cases[] = {{"plain", "plain"},
                          {"", ""},
                          {"a,b", "\"a,b\""},
                          {"say \"hi\"", "\"say \"\"hi\"\"\""},
                          {"two\nlines", "\"two\nlines\""},
                          {"cr\r", "\"cr\r\""},
                          {"摘要", "摘要"}};
    for (const Case& c : cases) {
        std::string out;
        kiv::csv::append_field(out, c.field);
        EXPECT_EQ(out, c.written) << c.field;
    }
}

TEST(CsvWriter, WritesTheFolderAndReplacesTheFileOnlyOnCommit) {
    TempFolder folder;
    const fs::path target = folder.path / "deep" / "out.csv";
    {
        kiv::csv::FileWriter writer(target, "a,b,c");
        writer.field("x,y").field(std::int64_t{-12}).flag(true);
        writer.end_line();
        EXPECT_FALSE(fs::exists(target));
        writer.commit();
    }
    EXPECT_EQ(read_file(target), "a,b,c\r\n\"x,y\",-12,1\r\n");
    {
        kiv::csv::FileWriter writer(target, "other");
        writer.field("never written");
        // dropped uncommitted, as when a check fails half way
    }
    EXPECT_EQ(read_file(target), "a,b,c\r\n\"x,y\",-12,1\r\n");
    EXPECT_EQ(fs::directory_iterator(target.parent_path())->path(), target)
        << "the temporary file is removed";
}

// A temporary file of the target that a process ended during its export left behind is removed
// by the next export of that target; another writer's file still being written, and every file
// of another name, stay.
TEST(CsvWriter, AnExportRemovesOnlyTheTemporaryFilesItsTargetLeftBehind) {
    TempFolder folder;
    fs::create_directories(folder.path);
    const fs::path target = folder.path / "journal.csv";
    const std::vector<std::string> left = {"journal.csv.tmp-Ab3xZ9", "journal.csv.tmp-000000"};
    const std::vector<std::string> foreign = {"journal.csv.tmp-Ab3xZ",  "journal.csv.tmp-Ab3xZ9x",
                                              "journal.csv.tmp-Ab3_Z9", "journal.csv.tmp-Dir123/x",
                                              "ledger.csv.tmp-Ab3xZ9",  "xjournal.csv.tmp-Ab3xZ9",
                                              "journal.csv.bak",        "journal.csv.tmp-"};
    for (const std::string& name : left) std::ofstream(folder.path / name) << "half";
    for (const std::string& name : foreign) {
        fs::create_directories((folder.path / name).parent_path());
        std::ofstream(folder.path / name) << "keep";
    }
    {
        // a writer of the same target still at work: its temporary file is no leftover
        kiv::csv::FileWriter working(target, "working");
        std::vector<fs::path> made;
        for (const auto& entry : fs::directory_iterator(folder.path))
            if (entry.is_regular_file() &&
                entry.path().filename().string().starts_with("journal.csv.tmp-") &&
                std::find(left.begin(), left.end(), entry.path().filename()) == left.end() &&
                std::find(foreign.begin(), foreign.end(), entry.path().filename()) == foreign.end())
                made.push_back(entry.path());
        ASSERT_EQ(made.size(), 1u);
        {
            kiv::csv::FileWriter writer(target, "a");
            writer.commit();
        }
        EXPECT_TRUE(fs::exists(made[0])) << "a file still being written stays";
        working.commit();
    }
    for (const std::string& name : left) EXPECT_FALSE(fs::exists(folder.path / name)) << name;
    for (const std::string& name : foreign)
        EXPECT_EQ(read_file(folder.path / name), "keep") << name;
    EXPECT_EQ(read_file(target), "working\r\n");
}

TEST(CsvWriter, AFolderThatCannotBeMadeIsAnError) {
    TempFolder folder;
    fs::create_directories(folder.path);
    std::ofstream(folder.path / "file") << "x";
    EXPECT_THROW(kiv::csv::FileWriter(folder.path / "file" / "out.csv", "h"), std::runtime_error);
}

TEST(JournalCsv, ExactHeaderAndOneCrLfLinePerEntryInOrder) {
    TempFolder folder;
    const fs::path target = folder.path / "csv" / "journal.csv";
    const std::string body = "[" + entry("2025-04-01 00:00:00", R"("4月分, 前払")", 80000) +
                             ",\n " + entry("2025-04-02 13:00:00", R"("返金")", -1500, false) + "]";
    kiv::web::csv_export::write_journal_csv(body, target);
    EXPECT_EQ(read_file(target),
              "仕訳日,借方,,貸方,,摘要欄,,,有効,全年度表示\r\n"
              "2025-04-01,地代家賃,80000,普通預金,80000,事務所家賃,固定費,\"4月分, 前払\",1,0\r\n"
              "2025-04-02,地代家賃,-1500,普通預金,80000,事務所家賃,固定費,返金,0,0\r\n");

    kiv::web::csv_export::write_journal_csv("[]", target);
    EXPECT_EQ(read_file(target), "仕訳日,借方,,貸方,,摘要欄,,,有効,全年度表示\r\n");
}

TEST(JournalCsv, AFailedCheckLeavesThePreviousFileByteForByte) {
    TempFolder folder;
    const fs::path target = folder.path / "journal.csv";
    kiv::web::csv_export::write_journal_csv("[" + entry("2025-04-01 00:00:00", "\"a\"", 1) + "]",
                                            target);
    const std::string before = read_file(target);
    const std::string bad_date = entry("2025-04-01", "\"b\"", 2);
    for (const std::string& body :
         {"[" + entry("2025-04-01 00:00:00", "\"a\"", 1) + "," + bad_date + "]",
          std::string("{\"not\":\"an array\"}"), std::string("[{]"), std::string("not json")}) {
        CoutCapture quiet;
        EXPECT_ANY_THROW(kiv::web::csv_export::write_journal_csv(body, target)) << body;
        EXPECT_EQ(read_file(target), before) << body;
        EXPECT_EQ(folder.entries(), 1u) << body;
    }
}
