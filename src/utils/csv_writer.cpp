#include "utils/csv_writer.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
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

// The folder's lock, taken for making a temporary file and for cleaning up; an empty descriptor
// where the folder cannot be locked.
kiv::FileDescriptor lock_folder(const std::filesystem::path& folder) {
    kiv::FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor) return descriptor;
    int locked;
    while ((locked = ::flock(descriptor.get(), LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) descriptor.reset();
    return descriptor;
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

FileWriter::FileWriter(std::filesystem::path target, std::string_view header_line)
    : target_(std::move(target)) {
    std::error_code error;
    const std::filesystem::path folder =
        target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
    std::filesystem::create_directories(folder, error);
    if (error) fail("cannot create the folder " + folder.string() + ": " + error.message());
    std::string pattern = (folder / (target_.filename().string() + std::string(temporary_mark) +
                                     std::string(temporary_suffix, 'X')))
                              .string();
    {
        const kiv::FileDescriptor folder_lock = lock_folder(folder);
        if (folder_lock) remove_left_temporaries(folder_lock.get(), target_.filename().string());
        lock_ = kiv::FileDescriptor(::mkostemp(pattern.data(), O_CLOEXEC));
        if (!lock_) fail("cannot create a temporary file: " + std::string(std::strerror(errno)));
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
        fail("cannot open the temporary file: " + std::string(std::strerror(error)));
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
        fail("cannot write " + temporary_.string() + ": " + std::strerror(errno));
    buffer_.clear();
}

void FileWriter::commit() {
    flush_buffer();
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0)
        fail("cannot write " + temporary_.string() + ": " + std::strerror(errno));
    std::error_code error;
    std::filesystem::rename(temporary_, target_, error);
    if (error) fail("cannot replace " + target_.string() + ": " + error.message());
    committed_ = true;
    lock_.reset();
}

void FileWriter::fail(const std::string& what) {
    throw std::runtime_error("[CSV] " + what);
}

}  // namespace kiv::csv
