#pragma once
// Start-up step one: the folder of the executable becomes the working directory, so that
// the relative resource folders (../share/png, ../share/ttf, ../share/csv) resolve.
#include <filesystem>
#include <ostream>

namespace kiv {

// The absolute path of the running executable: /proc/self/exe, else argv[0].
std::filesystem::path executable_path(const char* argv0);

// Makes the executable's folder the working directory and writes the start-up line to
// `out`; a file-system failure writes "エラー: " and the reason to `err`, and the working
// directory stays as it was. Returns whether the directory was changed.
bool enter_executable_folder(const char* argv0, std::ostream& out, std::ostream& err);

}  // namespace kiv
