/*
 * Resolves the running executable's path and makes its folder the working directory, reporting the
 * new directory or a file-system failure to the given streams.
 */
#include "project/executable_folder.hpp"

#include <system_error>

namespace kiv {

std::filesystem::path executable_path(const char* argv0) {
    std::error_code error;
    // The error_code overload fails without throwing, for example where /proc is absent, so the
    // argv0 fallback still runs.
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && !path.empty()) return path;
    // A null argv0 becomes an empty path; a relative one is resolved against the current working
    // directory.
    return std::filesystem::absolute(argv0 != nullptr ? argv0 : "");
}

bool enter_executable_folder(const char* argv0, std::ostream& out, std::ostream& err) {
    try {
        const std::filesystem::path exePath = executable_path(argv0);
        const std::filesystem::path exeDir = exePath.parent_path();
        // Throws filesystem_error on failure, so the success line is written only after a real
        // change.
        std::filesystem::current_path(exeDir);
        // A path written to a stream is quoted, with inner quotes and backslashes escaped.
        out << "カレントディレクトリを以下に変更しました: " << std::filesystem::current_path()
            << std::endl;
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        err << "エラー: " << error.what() << std::endl;
        return false;
    }
}

}  // namespace kiv
