#include "utils/compact_text.hpp"

#include <atomic>
#include <cstring>
#include <limits>
#include <new>
#include <ostream>
#include <stdexcept>

namespace kiv {

static_assert(sizeof(CompactText) == CompactText::inline_capacity + 1);

namespace {

// Where the block pointer starts among the bytes at `bytes`: they are 4-byte aligned, so the
// first pointer-aligned address is at most alignof(void*) - 4 bytes in.
std::size_t block_offset(const unsigned char* bytes) noexcept {
    return reinterpret_cast<std::uintptr_t>(bytes) % alignof(void*);
}

static_assert(alignof(void*) - alignof(std::uint32_t) + sizeof(void*) <=
              CompactText::inline_capacity);

}  // namespace

// A long text's characters follow its header in one allocation, NUL-terminated. The block is
// never written after it is made, so texts on several threads may share it.
struct CompactText::Block {
    std::atomic<std::uint32_t> references;
    std::uint32_t size;

    char* characters() noexcept { return reinterpret_cast<char*>(this + 1); }
};

void CompactText::clear() noexcept {
    std::memset(bytes_, 0, tag_at);
    bytes_[tag_at] = static_cast<unsigned char>(inline_capacity);
}

void CompactText::assign(std::string_view text) {
    if (text.size() <= inline_capacity) {
        std::memset(bytes_, 0, tag_at);
        if (!text.empty()) std::memcpy(bytes_, text.data(), text.size());
        bytes_[tag_at] = static_cast<unsigned char>(inline_capacity - text.size());
        return;
    }
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("text too long for a record");
    // one allocation for the header and the characters: the block's size is known only here
    void* memory = ::operator new(sizeof(Block) + text.size() + 1);
    Block* made = ::new (memory) Block{{1}, static_cast<std::uint32_t>(text.size())};
    std::memcpy(made->characters(), text.data(), text.size());
    made->characters()[text.size()] = '\0';
    set_block(made);
}

CompactText::Block* CompactText::block() const noexcept {
    Block* shared = nullptr;
    std::memcpy(&shared, bytes_ + block_offset(bytes_), sizeof shared);
    return shared;
}

void CompactText::set_block(Block* shared) noexcept {
    std::memset(bytes_, 0, tag_at);
    std::memcpy(bytes_ + block_offset(bytes_), &shared, sizeof shared);
    bytes_[tag_at] = shared_tag;
}

void CompactText::copy_from(const CompactText& other) noexcept {
    if (other.is_shared()) {
        set_block(other.block());
    } else {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    }
}

void CompactText::release() noexcept {
    if (!is_shared()) return;
    Block* shared = block();
    if (shared->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        shared->~Block();
        ::operator delete(shared);
    }
}

CompactText::CompactText(const CompactText& other) noexcept {
    copy_from(other);
    if (is_shared()) block()->references.fetch_add(1, std::memory_order_relaxed);
}

CompactText::CompactText(CompactText&& other) noexcept {
    copy_from(other);
    other.clear();
}

CompactText& CompactText::operator=(const CompactText& other) noexcept {
    if (this != &other) {
        if (other.is_shared()) other.block()->references.fetch_add(1, std::memory_order_relaxed);
        release();
        copy_from(other);
    }
    return *this;
}

CompactText& CompactText::operator=(CompactText&& other) noexcept {
    if (this != &other) {
        release();
        copy_from(other);
        other.clear();
    }
    return *this;
}

const char* CompactText::data() const noexcept {
    return is_shared() ? block()->characters() : reinterpret_cast<const char*>(bytes_);
}

std::size_t CompactText::size() const noexcept {
    return is_shared() ? block()->size : inline_capacity - bytes_[tag_at];
}

std::ostream& operator<<(std::ostream& out, const CompactText& text) {
    return out << text.view();
}

}  // namespace kiv
