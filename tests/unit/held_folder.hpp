#pragma once
// A folder's flock lock held by another process, as another program (or another client stopped
// in its export's clean-up) may hold the export folder: a child that takes the lock and keeps it
// until its holder is dropped.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "utils/file_descriptor.hpp"

namespace kiv::test {

class HeldFolder {
  public:
    // Returns once the child holds the lock; throws where it could not take it.
    explicit HeldFolder(const std::filesystem::path& folder) {
        int taken[2];
        int release[2];
        if (::pipe2(taken, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        kiv::FileDescriptor taken_out(taken[0]), taken_in(taken[1]);
        if (::pipe2(release, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        kiv::FileDescriptor release_out(release[0]);
        release_ = kiv::FileDescriptor(release[1]);
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            // only calls that are safe in the child of a process with threads
            release_.reset();
            const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
            if (descriptor < 0 || ::flock(descriptor, LOCK_EX) != 0) ::_exit(1);
            if (::write(taken_in.get(), "1", 1) != 1) ::_exit(1);
            // held until the holder closes its end (or its process ends)
            char ignored;
            while (::read(release_out.get(), &ignored, 1) > 0) {
            }
            ::_exit(0);
        }
        taken_in.reset();
        char ack = 0;
        if (::read(taken_out.get(), &ack, 1) != 1) {
            release_.reset();
            ::waitpid(pid_, nullptr, 0);
            throw std::runtime_error("the folder " + folder.string() + " could not be locked");
        }
    }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder() {
        release_.reset();
        ::waitpid(pid_, nullptr, 0);
    }

  private:
    kiv::FileDescriptor release_;
    pid_t pid_ = -1;
};

// Whether the process ("self" or a process id) has `folder` open now: an export has it open
// while it tries for its lock.
inline bool has_open(const std::string& process, const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path wanted = std::filesystem::canonical(folder, error);
    if (error) return false;
    std::filesystem::directory_iterator entries("/proc/" + process + "/fd", error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::error_code unread;
        if (std::filesystem::read_symlink(entries->path(), unread) == wanted) return true;
    }
    return false;
}

}  // namespace kiv::test
