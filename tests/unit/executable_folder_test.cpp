/*
 * Checks that enter_executable_folder, called from the temp folder, moves the current directory to
 * the running executable's folder as /proc/self/exe gives it, and reports this only on the out
 * stream.
 */
#include "project/executable_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

TEST(ExecutableFolder, StartedFromElsewhereTheFolderOfTheExecutableBecomesCurrent) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::ostringstream out;
    std::ostringstream err;
    const bool changed = kiv::enter_executable_folder("ignored", out, err);
    const auto now = std::filesystem::current_path();
    // The old directory is restored before the checks, so a failure cannot leave later tests in
    // the temp folder.
    std::filesystem::current_path(previous);

    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_TRUE(changed);
    EXPECT_EQ(now, folder);
    // the path is written quoted, the way a path is written to a stream
    EXPECT_EQ(out.str(), "カレントディレクトリを以下に変更しました: \"" + folder.string() + "\"\n");
    EXPECT_EQ(err.str(), "");
}
