#include "utils/csv_writer.hpp"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "assert/assert.hpp"
#include "cout_capture.hpp"
#include "held_folder.hpp"
#include "temp_folder.hpp"
#include "utils/file_descriptor.hpp"
#include "web/export/journal_csv.hpp"

namespace fs = std::filesystem;

namespace {

using kiv::test::CoutCapture;
using kiv::test::read_file;
using kiv::test::TempFolder;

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

namespace {

// What one of the exporting processes writes each time: its own lines, so that the file at the
// end shows whether it is one export whole.
std::string export_text(int writer) {
    std::string text = "writer,line\r\n";
    for (int line = 0; line < 20; ++line)
        text += std::to_string(writer) + ",\"line " + std::to_string(line) + ", whole\"\r\n";
    return text;
}

void export_once(const fs::path& target, int writer, std::stop_token stop = {}, int lines = 20) {
    kiv::csv::FileWriter file(target, "writer,line", std::move(stop));
    for (int line = 0; line < lines; ++line) {
        file.field(std::int64_t{writer}).field("line " + std::to_string(line) + ", whole");
        file.end_line();
    }
    file.commit();
}

}  // namespace

// Two processes export one target many times at once, each export cleaning up what it takes for
// left temporary files: no export takes a temporary file that the other one is still writing, so
// every export commits and the file at the end is one export's whole text.
TEST(CsvWriter, TwoProcessesExportingOneTargetAtOnceEveryExportCommits) {
    TempFolder folder;
    const fs::path target = folder.path / "journal.csv";
    constexpr int exports = 2000;
    int gate[2];
    int report[2];
    ASSERT_EQ(::pipe(gate), 0);
    kiv::FileDescriptor gate_out(gate[0]), gate_in(gate[1]);
    ASSERT_EQ(::pipe(report), 0);
    kiv::FileDescriptor report_out(report[0]), report_in(report[1]);
    std::vector<pid_t> children;
    for (int writer = 0; writer < 2; ++writer) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            gate_in.reset();
            report_out.reset();
            // both start together: the gate opens when the test closes its end
            char ignored;
            while (::read(gate_out.get(), &ignored, 1) > 0) {
            }
            for (int turn = 0; turn < exports; ++turn) {
                try {
                    export_once(target, writer);
                } catch (const std::exception& error) {
                    const std::string line = std::string(error.what()) + "\n";
                    if (::write(report_in.get(), line.data(), line.size()) < 0) ::_exit(2);
                }
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    gate_in.reset();
    report_in.reset();
    std::string failures;
    char chunk[4096];
    ssize_t got;
    while ((got = ::read(report_out.get(), chunk, sizeof chunk)) > 0) failures.append(chunk, got);
    for (const pid_t child : children) {
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_EQ(std::count(failures.begin(), failures.end(), '\n'), 0)
        << "failed exports of " << 2 * exports
        << ", the first: " << failures.substr(0, failures.find('\n'));
    const std::string last = read_file(target);
    EXPECT_TRUE(last == export_text(0) || last == export_text(1)) << last;
    EXPECT_EQ(folder.entries(), 1u) << "no temporary file is left";
}

// Only a regular file of a leftover's name is a leftover: a symbolic link of that name stays and
// so does the file it points to, and a FIFO of that name stays without the export waiting on it
// for a writer.
TEST(CsvWriter, ALinkOrAFifoNamedLikeALeftoverStays) {
    TempFolder folder;
    const fs::path target = folder.path / "journal.csv";
    const fs::path pointed = folder.path / "pointed.txt";
    const fs::path link = folder.path / "journal.csv.tmp-Link01";
    const fs::path fifo = folder.path / "journal.csv.tmp-Fifo01";
    const fs::path left = folder.path / "journal.csv.tmp-Left01";
    std::ofstream(pointed) << "keep";
    std::ofstream(left) << "half";
    fs::create_symlink(pointed, link);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    // in a child process, so that an export that waits on the FIFO ends with its alarm (a limit
    // far beyond what the export takes) and fails here instead of hanging the test
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(120);
        try {
            export_once(target, 7);
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the export did not end by itself: "
        << (WIFSIGNALED(status) ? ::strsignal(WTERMSIG(status)) : std::to_string(status));

    EXPECT_EQ(read_file(target), export_text(7));
    EXPECT_FALSE(fs::exists(fs::symlink_status(left))) << "the regular leftover is removed";
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(read_file(pointed), "keep");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
}

namespace {

// The message of an export that failed; empty for one that committed.
std::string failure_of(const fs::path& target, int writer, std::stop_token stop = {},
                       int lines = 20) {
    try {
        export_once(target, writer, std::move(stop), lines);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

// Far beyond what an export or its bound takes: it only keeps a waiting export from hanging the
// test (the holder is let go then, so that the export ends).
constexpr auto hang_limit = std::chrono::seconds(120);

// A folder with an export in it, whose lock another process holds until `held` is let go.
struct HeldExport {
    TempFolder folder;
    fs::path target = folder.path / "journal.csv";
    std::string before = exported(target);
    std::unique_ptr<kiv::test::HeldFolder> held =
        std::make_unique<kiv::test::HeldFolder>(folder.path);

    static std::string exported(const fs::path& target) {
        export_once(target, 1);
        return read_file(target);
    }
};

}  // namespace

// Another process holds the export folder's lock: the export gives up after its bound, naming
// the folder, with the old file kept and nothing left behind.
TEST(CsvWriter, AnExportGivesUpOnAFolderThatAnotherProcessHolds) {
    HeldExport x;
    auto& [folder, target, before, held] = x;

    const auto start = std::chrono::steady_clock::now();
    auto exporting = std::async(std::launch::async, [&] { return failure_of(target, 2); });
    const bool ended = exporting.wait_for(hang_limit) == std::future_status::ready;
    const auto waited = std::chrono::steady_clock::now() - start;
    held.reset();
    ASSERT_TRUE(ended) << "still waiting after " << hang_limit.count() << " s";
    EXPECT_EQ(exporting.get(), "[CSV] cannot write " + target.string() + ": the folder " +
                                   folder.path.string() +
                                   " is held by another program (waited 5 s for its lock)");
    EXPECT_GE(waited, std::chrono::seconds(5)) << "gave up before its bound";
    // the bound, with room for a loaded machine
    EXPECT_LT(waited, std::chrono::seconds(10));
    EXPECT_EQ(read_file(target), before);
    EXPECT_EQ(folder.entries(), 1u) << "no temporary file is left";
}

// The program's end asks the export waiting for the held folder to stop: it ends at once with a
// message of its own, the old file kept.
TEST(CsvWriter, AStopEndsTheWaitForAHeldFolderAtOnce) {
    HeldExport x;
    auto& [folder, target, before, held] = x;
    std::stop_source ending;

    auto exporting =
        std::async(std::launch::async, [&] { return failure_of(target, 2, ending.get_token()); });
    // it has the folder open from its first try for the lock until it gives up
    const auto limit = std::chrono::steady_clock::now() + hang_limit;
    while (!kiv::test::has_open("self", folder.path) &&
           exporting.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < limit) {
    }
    const auto asked = std::chrono::steady_clock::now();
    ending.request_stop();
    const bool ended = exporting.wait_for(hang_limit) == std::future_status::ready;
    const auto took = std::chrono::steady_clock::now() - asked;
    held.reset();
    ASSERT_TRUE(ended);
    EXPECT_EQ(exporting.get(), "[CSV] cannot write " + target.string() + ": the program is ending");
    // at once: well before the 5 s of the bound, with room for a loaded machine
    EXPECT_LT(took, std::chrono::seconds(2));
    EXPECT_EQ(read_file(target), before);
    EXPECT_EQ(folder.entries(), 1u) << "no temporary file is left";
}

namespace {

// What an export said on a small file system of its own (a tmpfs mounted on the test's folder in
// a mount namespace of a child process, as root may; chmod does not stop root), and what it left
// there. The child reports it in lines.
struct SmallDiskRun {
    std::string skipped;  // why the file system could not be made; empty where it ran
    std::string message;
    bool kept = false;
    std::size_t entries = 0;
};

SmallDiskRun export_on_small_disk(const fs::path& folder, bool read_only, int lines) {
    int report[2];
    if (::pipe(report) != 0) throw std::runtime_error("pipe failed");
    kiv::FileDescriptor report_out(report[0]), report_in(report[1]);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        report_out.reset();
        std::string text;
        const auto refused = [](const std::string& step) {
            const int error = errno;
            return "skipped\n" + step + ": " + std::strerror(error) + "\n";
        };
        const fs::path target = folder / "journal.csv";
        if (::unshare(CLONE_NEWNS) != 0) {
            text = refused("unshare(CLONE_NEWNS)");
        } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            text = refused("private mounts");
        } else if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=48k") != 0) {
            text = refused("mount tmpfs");
        } else {
            const std::string first = failure_of(target, 1);
            const std::string before = read_file(target);
            if (!first.empty()) {
                text = "ran\nthe first export failed: " + first + "\n0\n0\n";
            } else if (read_only && ::mount(nullptr, folder.c_str(), nullptr,
                                            MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
                text = refused("remount read-only");
            } else {
                const std::string message = failure_of(target, 2, {}, lines);
                std::size_t entries = 0;
                for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
                text = "ran\n" + message + "\n" + (read_file(target) == before ? "1" : "0") + "\n" +
                       std::to_string(entries) + "\n";
            }
        }
        const bool sent =
            ::write(report_in.get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(sent ? 0 : 1);
    }
    report_in.reset();
    std::string text;
    char chunk[512];
    ssize_t got;
    while ((got = ::read(report_out.get(), chunk, sizeof chunk)) > 0) text.append(chunk, got);
    ::waitpid(child, nullptr, 0);
    std::istringstream lines_of(text);
    std::string kind, kept, entries;
    SmallDiskRun run;
    std::getline(lines_of, kind);
    if (kind != "ran") {
        std::getline(lines_of, run.skipped);
        if (run.skipped.empty()) run.skipped = "the child reported nothing";
        return run;
    }
    std::getline(lines_of, run.message);
    std::getline(lines_of, kept);
    std::getline(lines_of, entries);
    run.kept = kept == "1";
    run.entries = std::stoul(entries);
    return run;
}

}  // namespace

// A folder that cannot take a new file and a disk that fills up during the export: each message
// names the target (and the folder) by its path, never the temporary file already removed; the
// old file stays, nothing is left behind.
TEST(CsvWriter, AFailedExportsMessageNamesTheTargetByItsPath) {
    struct Case {
        const char* name;
        bool read_only;
        int lines;  // the full disk's: some 400 KB, beyond its 48 KB
        std::string reason;
    };
    TempFolder folder;
    const std::string target = (folder.path / "journal.csv").string();
    const Case cases[] = {
        {"read-only", true, 20,
         "cannot create a file in " + folder.path.string() + ": Read-only file system"},
        {"full", false, 20000, "No space left on device"}};
    for (const Case& c : cases) {
        const SmallDiskRun run = export_on_small_disk(folder.path, c.read_only, c.lines);
        if (!run.skipped.empty())
            GTEST_SKIP() << "no small file system of our own: " << run.skipped;
        EXPECT_EQ(run.message, "[CSV] cannot write " + target + ": " + c.reason) << c.name;
        EXPECT_TRUE(run.kept) << c.name;
        EXPECT_EQ(run.entries, 1u) << c.name << ": no temporary file is left";
    }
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
