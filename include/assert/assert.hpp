#pragma once
// Checks that report a failed condition as one located line on standard output and
// throw kiv::assert::Error carrying the same line.
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kiv::assert {

struct Error : std::runtime_error {
    explicit Error(const std::string& report) : std::runtime_error(report) {}
};

// "(" path "," line "):" text
std::string with_location(std::string_view file, long line, std::string_view text);

// Returns the condition when it holds; otherwise prints the report and throws.
bool throw_unless(bool condition, const std::string& report);

[[noreturn]] void fail(const std::string& report);

// While one lives on this thread, a failed check throws without printing its line: its catcher
// decides whether the line is told, so that a check failing in every frame is told once.
class QuietReports {
  public:
    QuietReports();
    ~QuietReports();
    QuietReports(const QuietReports&) = delete;
    QuietReports& operator=(const QuietReports&) = delete;
};

inline void check_boolean(bool condition, std::string_view file, long line,
                          std::string_view message) {
    if (!condition)
        fail(with_location(file, line, std::string("[CHECK BOOLEAN] FALSE: ").append(message)));
}
inline void check_boolean(bool condition, std::string_view file, long line) {
    if (!condition) fail(with_location(file, line, "[CHECK BOOLEAN] FALSE"));
}
inline void check_pointer(const void* pointer, std::string_view file, long line,
                          std::string_view message) {
    if (pointer == nullptr)
        fail(with_location(file, line,
                           std::string("[CHECK POINTER] NULL POINTER: ").append(message)));
}
inline void check_pointer(const void* pointer, std::string_view file, long line) {
    if (pointer == nullptr) fail(with_location(file, line, "[CHECK POINTER] NULL POINTER"));
}
template <class Map, class Key>
void check_contains(const Map& map, const Key& key, std::string_view file, long line,
                    std::string_view message) {
    if (!map.contains(key))
        fail(with_location(file, line, std::string("[CONTAINS] KEY NOT FOUND ").append(message)));
}
template <class Map, class Key>
void check_contains(const Map& map, const Key& key, std::string_view file, long line) {
    if (!map.contains(key)) fail(with_location(file, line, "[CONTAINS] KEY NOT FOUND"));
}

// Forms that take the caller's position from the call site.
inline void check_boolean(bool condition, std::string_view message,
                          std::source_location at = std::source_location::current()) {
    check_boolean(condition, at.file_name(), at.line(), message);
}
inline void check_boolean(bool condition,
                          std::source_location at = std::source_location::current()) {
    check_boolean(condition, at.file_name(), at.line());
}
inline void check_pointer(const void* pointer, std::string_view message,
                          std::source_location at = std::source_location::current()) {
    check_pointer(pointer, at.file_name(), at.line(), message);
}
inline void check_pointer(const void* pointer,
                          std::source_location at = std::source_location::current()) {
    check_pointer(pointer, at.file_name(), at.line());
}
template <class Map, class Key>
void check_contains(const Map& map, const Key& key, std::string_view message,
                    std::source_location at = std::source_location::current()) {
    check_contains(map, key, at.file_name(), at.line(), message);
}
template <class Map, class Key>
void check_contains(const Map& map, const Key& key,
                    std::source_location at = std::source_location::current()) {
    check_contains(map, key, at.file_name(), at.line());
}
// A check with a tag of its own: only the text follows the location.
inline void check_text(bool condition, std::string_view text,
                       std::source_location at = std::source_location::current()) {
    if (!condition) fail(with_location(at.file_name(), at.line(), text));
}

}  // namespace kiv::assert
