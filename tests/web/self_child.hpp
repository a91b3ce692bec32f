#pragma once
// Runs this test binary again as a child process, its standard output and error caught in files
// of a folder of its own under the test's temporary folder: for what only a whole process shows
// (the framework's loop starts once per process; how a process ends). Another run of the same
// binary at the same time (a second build's suite, a repeated test) writes elsewhere.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace kiv::test {

struct ChildRun {
    int status = -1;  // as waitpid gives it; -1 when the child did not run
    std::string out;
    std::string err;
};

inline std::string read_whole_file(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// `label` begins the name of the child's folder; `arguments` follow the binary's path.
inline ChildRun run_self(const std::string& label, std::vector<std::string> arguments) {
    ChildRun run;
    std::string folder = testing::TempDir() + label + "-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) {
        run.err = "no folder for the child: " + std::string(std::strerror(errno));
        return run;
    }
    const std::string out = folder + "/out";
    const std::string err = folder + "/err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<char*> argv{self.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0 || waitpid(child, &run.status, 0) != child) {
        run.err = "child not run: " + std::to_string(spawned) + " " + std::strerror(errno);
        run.status = -1;
    } else {
        run.out = read_whole_file(out);
        run.err = read_whole_file(err);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return run;
}

}  // namespace kiv::test
