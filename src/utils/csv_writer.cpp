#include "utils/csv_writer.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace {

// Bytes gathered before one write: large enough that a 100,000-line export makes few calls,
// small enough that the export never holds its whole text.
constexpr std::size_t flush_size = 1 << 20;

bool needs_quotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

// What mkstemp puts after the target's name: its six letters and digits.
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

// Removes the temporary files of this target that an export ended before its commit left behind
// (a process killed while it wrote). A writer holds a lock on its temporary file from its making
// to its end, and the lock goes with its process: a file that can be locked has no writer left,
// in this process or another.
void remove_left_temporaries(const std::filesystem::path& folder, const std::string& target) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!is_temporary_of(entry.path().filename().string(), target) ||
            !entry.is_regular_file(error))
            continue;
        const int descriptor = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) continue;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
        ::close(descriptor);
    }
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
    remove_left_temporaries(folder, target_.filename().string());
    std::string pattern = (folder / (target_.filename().string() + std::string(temporary_mark) +
                                     std::string(temporary_suffix, 'X')))
                              .string();
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0)
        fail("cannot create a temporary file: " + std::string(std::strerror(errno)));
    temporary_ = pattern;
    // held until the file is closed: another writer's clean-up leaves it alone
    ::flock(descriptor, LOCK_EX);
    // mkstemp makes the file readable by its owner only; an export is an ordinary file
    ::fchmod(
        descriptor, 0644 & ~[] {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            return mask;
        }());
    file_ = ::fdopen(descriptor, "wb");
    if (file_ == nullptr) {
        ::close(descriptor);
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        fail("cannot open the temporary file: " + std::string(std::strerror(errno)));
    }
    buffer_.reserve(flush_size + 4096);
    buffer_.append(header_line);
    end_line();
}

FileWriter::~FileWriter() {
    if (file_ != nullptr) std::fclose(file_);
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
}

void FileWriter::fail(const std::string& what) {
    throw std::runtime_error("[CSV] " + what);
}

}  // namespace kiv::csv
