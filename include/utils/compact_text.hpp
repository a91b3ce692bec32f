#pragma once
// An immutable text for records held by the hundred thousand: 24 bytes, with no allocation for
// texts of up to 23 bytes (every "YYYY-MM-DD hh:mm:ss" and most account and description names),
// and longer texts in one counted block that copies share (a list's repeated names are held
// once when they are read through a CompactTextPool).
//
// It reads as a std::string_view (and converts to std::string where one is needed); a new value
// is assigned whole.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace kiv {

class CompactText {
  public:
    static constexpr std::size_t inline_capacity = 23;

    CompactText() noexcept { clear(); }
    CompactText(std::string_view text) { assign(text); }
    CompactText(const char* text) : CompactText(std::string_view(text)) {}
    CompactText(const std::string& text) : CompactText(std::string_view(text)) {}
    CompactText(const CompactText& other) noexcept;
    CompactText(CompactText&& other) noexcept;
    CompactText& operator=(const CompactText& other) noexcept;
    CompactText& operator=(CompactText&& other) noexcept;
    ~CompactText() { release(); }

    const char* data() const noexcept;
    const char* c_str() const noexcept { return data(); }
    std::size_t size() const noexcept;
    std::size_t length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    char operator[](std::size_t index) const noexcept { return data()[index]; }

    std::string_view view() const noexcept { return {data(), size()}; }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return std::string(view()); }
    std::string str() const { return std::string(view()); }
    std::string substr(std::size_t position, std::size_t count = std::string::npos) const {
        return std::string(view().substr(position, count));
    }
    std::size_t find(std::string_view part, std::size_t position = 0) const noexcept {
        return view().find(part, position);
    }

    // whether the text sits in a block that copies share (longer than inline_capacity)
    bool is_shared() const noexcept { return bytes_[tag_at] == shared_tag; }

    void clear() noexcept;

    // Hidden friends: found only when one side is a CompactText, so that comparing two other
    // texts (a string_view with a literal) never sees them through the converting constructors.
    friend bool operator==(const CompactText& a, const CompactText& b) noexcept {
        return a.view() == b.view();
    }
    friend bool operator==(const CompactText& a, std::string_view b) noexcept {
        return a.view() == b;
    }
    friend bool operator==(const CompactText& a, const std::string& b) noexcept {
        return a.view() == std::string_view(b);
    }
    friend bool operator==(const CompactText& a, const char* b) noexcept {
        return a.view() == std::string_view(b);
    }
    friend auto operator<=>(const CompactText& a, const CompactText& b) noexcept {
        return a.view() <=> b.view();
    }
    friend auto operator<=>(const CompactText& a, std::string_view b) noexcept {
        return a.view() <=> b;
    }
    friend auto operator<=>(const CompactText& a, const std::string& b) noexcept {
        return a.view() <=> std::string_view(b);
    }
    friend auto operator<=>(const CompactText& a, const char* b) noexcept {
        return a.view() <=> std::string_view(b);
    }

    friend std::string operator+(const CompactText& a, std::string_view b) {
        std::string joined(a.view());
        return joined.append(b);
    }
    friend std::string operator+(std::string a, const CompactText& b) { return a.append(b.view()); }
    friend std::string operator+(const CompactText& a, const CompactText& b) {
        std::string joined(a.view());
        return joined.append(b.view());
    }
    friend std::string operator+(const char* a, const CompactText& b) {
        return std::string(a).append(b.view());
    }

    friend std::ostream& operator<<(std::ostream& out, const CompactText& text);

  private:
    struct Block;
    static constexpr std::size_t tag_at = inline_capacity;
    // inline texts keep inline_capacity - size in the last byte, so a full one ends in its NUL
    static constexpr unsigned char shared_tag = 0xFF;

    void assign(std::string_view text);
    Block* block() const noexcept;
    void set_block(Block* shared) noexcept;
    // this text's bytes, with the block's pointer (if any) at this object's place for it
    void copy_from(const CompactText& other) noexcept;
    void release() noexcept;

    // 4-byte aligned so a record's 32-bit numbers pack beside its texts without padding. The
    // block pointer is copied in and out, never read in place, and sits at the first
    // pointer-aligned address among the bytes: the leak checker reads memory a pointer-aligned
    // word at a time, and a block held only through a pointer it does not read is reported as
    // lost.
    alignas(std::uint32_t) unsigned char bytes_[inline_capacity + 1];
};

}  // namespace kiv

template <>
struct std::hash<kiv::CompactText> {
    std::size_t operator()(const kiv::CompactText& text) const noexcept {
        return std::hash<std::string_view>()(text.view());
    }
};
