// The order in which an export syncs and renames, seen through this binary's own fsync and
// rename: each records its call while a test asks for it, then forwards to the real one. A binary
// of its own, so that no other test runs through them.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "temp_folder.hpp"
#include "utils/csv_writer.hpp"
#include "utils/never_destroyed.hpp"

namespace {

struct Recorded {
    std::mutex mutex;
    bool on = false;
    std::vector<std::string> calls;
};
Recorded& recorded() {
    static kiv::NeverDestroyed<Recorded> instance;
    return instance.get();
}

void record(const std::string& call) {
    std::lock_guard lock(recorded().mutex);
    if (recorded().on) recorded().calls.push_back(call);
}

// What a descriptor has open, by its path.
std::string opened(int descriptor) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error)
        .string();
}

// Records the calls of its life, in order.
class Recording {
  public:
    Recording() {
        std::lock_guard lock(recorded().mutex);
        recorded().calls.clear();
        recorded().on = true;
    }
    ~Recording() { stop(); }
    std::vector<std::string> stop() {
        std::lock_guard lock(recorded().mutex);
        recorded().on = false;
        return recorded().calls;
    }
};

}  // namespace

extern "C" int fsync(int descriptor) {
    using Sync = int (*)(int);
    static const auto sync = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fsync"));
    record("fsync " + opened(descriptor));
    return sync(descriptor);
}

// std::filesystem::rename's
extern "C" int rename(const char* from, const char* to) noexcept {
    using Rename = int (*)(const char*, const char*);
    static const auto rename = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    record(std::string("rename ") + from + " " + to);
    return rename(from, to);
}

// The new file's data reaches the disk before its name replaces the old file's, and the rename
// after it: a power cut leaves the old export or the new one, whole.
TEST(CsvSyncOrder, TheFileIsSyncedBeforeItsRenameAndTheFolderAfter) {
    const kiv::test::TempFolder made;
    const std::filesystem::path folder = std::filesystem::canonical(made.path);
    const std::filesystem::path target = folder / "journal.csv";
    std::vector<std::string> calls;
    {
        Recording recording;
        kiv::csv::FileWriter writer(target, "a,b");
        writer.field("x").field("y");
        writer.end_line();
        writer.commit();
        calls = recording.stop();
    }
    std::string temporary;
    for (const std::string& call : calls)
        if (call.starts_with("rename ") && call.ends_with(" " + target.string()))
            temporary = call.substr(7, call.size() - 7 - target.string().size() - 1);
    ASSERT_FALSE(temporary.empty()) << "no rename onto the target recorded (is this rename "
                                       "reached?), the calls: "
                                    << testing::PrintToString(calls);
    const std::vector<std::string> expected = {"fsync " + temporary,
                                               "rename " + temporary + " " + target.string(),
                                               "fsync " + folder.string()};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(kiv::test::read_file(target), "a,b\r\nx,y\r\n");
}
