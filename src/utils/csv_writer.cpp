#include "utils/csv_writer.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace {

// Bytes gathered before one write: large enough that a 100,000-line export makes few calls,
// small enough that the export never holds its whole text.
constexpr std::size_t flush_size = 1 << 20;

bool needs_quotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

// What mkostemp puts after the target's name: its six letters and digits.
constexpr std::string_view temporary_mark = ".tmp-";
constexpr std::size_t temporary_suffix = 6;

bool is_temporary_of(const std::string& name, const std::string& target) {
    const std::size_t start = target.size() + temporary_mark.size();
    if (name.size() != start + temporary_suffix || !name.starts_with(target) ||
        name.compare(target.size(), temporary_mark.size(), temporary_mark) != 0)
        return false;
    for (std::size_t at = start; at < name.size(); ++at) {
        const char c = name[at];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Who may remove a temporary file of a target. A writer holds an exclusive flock lock on its
// temporary file from the file's making until after its rename over the target (or its removal);
// the lock ends with the writer's descriptor or its process. It makes and locks the file while it
// holds the lock on the folder, and a clean-up runs only under that folder lock: a clean-up never
// sees a temporary file that is not yet locked. A clean-up removes a name only while it holds the
// lock of the file it opened and the name still refers to that very file (device and inode):
// - a file that it could lock has no writer left, since every writer locked its file before any
//   clean-up could open it and lets go only once the file has left its name;
// - while it holds that lock, no writer renames or removes the file, and no writer makes a new
//   file of that name (making needs the folder lock it holds too), so the name it checked is the
//   name it removes;
// - a file renamed over the target between the clean-up's open and its lock no longer has the
//   name it was opened by, and the check finds no file or another one: nothing is removed.
// There is thus no moment at which a clean-up can take a file that a writer still owns. Where
// the folder cannot be locked at all (a file system without flock), no export cleans up there.
//
// Only a regular file is a leftover: a symbolic link is not followed (O_NOFOLLOW), and a FIFO or
// a device of such a name is opened without waiting (O_NONBLOCK) and left alone.
void remove_left_temporaries(int folder, const std::string& target) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(listing), ::closedir);
    if (!entries) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string name = entry->d_name;
        if (!is_temporary_of(name, target)) continue;
        const kiv::FileDescriptor file(::openat(
            folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
        struct stat opened {};
        if (!file || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
            ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        struct stat named {};
        if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlinkat(folder, name.c_str(), 0);
    }
}

// How long an export tries for the folder's lock before it gives up: another program that holds
// the folder (a flock of its own, a process stopped in its clean-up) would otherwise keep the
// export, its request's busy flag and the program's end waiting for as long as it holds it.
constexpr auto folder_lock_wait = std::chrono::seconds(5);
// The rest between two tries: short beside the wait, long beside a try.
constexpr auto folder_lock_retry = std::chrono::milliseconds(15);

// Rests for `pause`, or less once a stop is asked for; false when it was.
bool rest_unless_stopped(const std::stop_token& stop, std::chrono::milliseconds pause) {
    std::mutex mutex;
    std::condition_variable_any woken;
    std::unique_lock lock(mutex);
    woken.wait_for(lock, stop, pause, [] { return false; });
    return !stop.stop_requested();
}

// The folder's lock, taken for making a temporary file and for cleaning up.
struct FolderLock {
    // holds the lock; empty where the folder cannot be locked (the export goes on without it)
    kiv::FileDescriptor descriptor;
    // why the export ends here: the lock stayed with another program, or a stop was asked for
    std::string refusal;
};

// Tried without waiting in the kernel, so that a stop (the program's end) ends the wait at once.
FolderLock lock_folder(const std::filesystem::path& folder, const std::stop_token& stop) {
    FolderLock lock{kiv::FileDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
                    {}};
    if (!lock.descriptor) return lock;
    const auto end = std::chrono::steady_clock::now() + folder_lock_wait;
    while (::flock(lock.descriptor.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            lock.descriptor.reset();
            break;
        }
        if (std::chrono::steady_clock::now() >= end)
            lock.refusal = "the folder " + folder.string() +
                           " is held by another program (waited " +
                           std::to_string(folder_lock_wait.count()) + " s for its lock)";
        else if (!rest_unless_stopped(stop, folder_lock_retry))
            lock.refusal = "the program is ending";
        if (!lock.refusal.empty()) {
            lock.descriptor.reset();
            break;
        }
    }
    return lock;
}

}  // namespace

namespace kiv::csv {

void append_field(std::string& out, std::string_view field) {
    if (!needs_quotes(field)) {
        out.append(field);
        return;
    }
    out.push_back('"');
    for (char c : field) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

FileWriter::FileWriter(std::filesystem::path target, std::string_view header_line,
                       std::stop_token stop)
    : target_(std::move(target)),
      folder_(target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".")) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) fail("cannot create the folder " + folder_.string() + ": " + error.message());
    std::string pattern = (folder_ / (target_.filename().string() + std::string(temporary_mark) +
                                      std::string(temporary_suffix, 'X')))
                              .string();
    {
        const FolderLock folder_lock = lock_folder(folder_, stop);
        if (!folder_lock.refusal.empty()) fail(folder_lock.refusal);
        if (folder_lock.descriptor)
            remove_left_temporaries(folder_lock.descriptor.get(), target_.filename().string());
        lock_ = kiv::FileDescriptor(::mkostemp(pattern.data(), O_CLOEXEC));
        if (!lock_) {
            const int made = errno;
            fail("cannot create a file in " + folder_.string() + ": " + std::strerror(made));
        }
        temporary_ = pattern;
        // Nobody else can hold it yet: it is new, and a clean-up waits for the folder lock held
        // here. Where flock does not work this fails, and so does the folder lock of every
        // export there: no clean-up runs in that folder.
        ::flock(lock_.get(), LOCK_EX | LOCK_NB);
    }
    // mkostemp makes the file readable by its owner only; an export is an ordinary file
    ::fchmod(
        lock_.get(), 0644 & ~[] {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            return mask;
        }());
    // The stream writes through a descriptor of its own, so that closing it reports a failed
    // write before the rename, while the lock stays with lock_ until after it.
    const int descriptor = ::fcntl(lock_.get(), F_DUPFD_CLOEXEC, 0);
    file_ = descriptor < 0 ? nullptr : ::fdopen(descriptor, "wb");
    if (file_ == nullptr) {
        const int error = errno;
        if (descriptor >= 0) ::close(descriptor);
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        fail(std::strerror(error));
    }
    buffer_.reserve(flush_size + 4096);
    buffer_.append(header_line);
    end_line();
}

FileWriter::~FileWriter() {
    if (file_ != nullptr) std::fclose(file_);
    // removed while lock_ still holds it: the name is still this writer's file
    if (!committed_ && !temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

void FileWriter::separate() {
    if (line_started_) buffer_.push_back(',');
    line_started_ = true;
}

FileWriter& FileWriter::field(std::string_view text) {
    separate();
    append_field(buffer_, text);
    return *this;
}

FileWriter& FileWriter::field(std::int64_t number) {
    separate();
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    buffer_.append(digits, result.ptr);
    return *this;
}

FileWriter& FileWriter::flag(bool value) {
    separate();
    buffer_.push_back(value ? '1' : '0');
    return *this;
}

void FileWriter::end_line() {
    buffer_.append("\r\n");
    line_started_ = false;
    if (buffer_.size() >= flush_size) flush_buffer();
}

void FileWriter::flush_buffer() {
    if (buffer_.empty()) return;
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
        fail(std::strerror(errno));
    buffer_.clear();
}

void FileWriter::commit() {
    flush_buffer();
    std::FILE* file = file_;
    file_ = nullptr;
    // On the disk before its name replaces the old file's: a file system may write the rename
    // first, and a power cut in between would leave an empty file and no old one.
    int error = 0;
    if (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0) error = errno;
    if (std::fclose(file) != 0 && error == 0) error = errno;
    if (error != 0) fail(std::strerror(error));
    std::error_code renamed;
    std::filesystem::rename(temporary_, target_, renamed);
    if (renamed) fail(renamed.message());
    committed_ = true;
    lock_.reset();
    // The rename on the disk: until then a power cut may bring back the old name's file.
    const kiv::FileDescriptor folder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // a file system that cannot sync a folder says EINVAL: it has nothing to write out there
    if (!folder || (::fsync(folder.get()) != 0 && errno != EINVAL)) {
        const int synced = errno;
        fail("cannot sync the folder " + folder_.string() + ": " + std::strerror(synced));
    }
}

void FileWriter::fail(const std::string& why) {
    throw std::runtime_error("[CSV] cannot write " + target_.string() + ": " + why);
}

}  // namespace kiv::csv
