/*
 * Hands out fixed-size slots carved from chunks of CHUNK_SIZE bytes, each chunk allocated at
 * CHUNK_SIZE alignment with its header at the start. Chunks form a doubly linked list sorted by
 * address, and first_with_room_ points at the lowest chunk with a free slot, so allocate() fills
 * memory from the bottom and high chunks can empty out. deallocate() finds a slot's chunk by
 * masking its address, keeps at most one emptied chunk as a reserve and frees any further one. A
 * single mutex guards the list and every chunk.
 */
#include "utils/slab_pool.hpp"

#include <array>
#include <bit>
#include <cassert>
#include <cstdlib>
#include <functional>
#include <new>

// Free slots are poisoned for the address sanitizer, so that a test of the pool sees a slot
// used after it was given back. Without the sanitizer the macros do nothing.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace kiv {

// The header at the start of each chunk; the slots follow it.
struct SlabPool::Chunk {
    static constexpr std::size_t MAX_SLOTS = CHUNK_SIZE / GRAIN;
    static constexpr std::size_t WORDS = MAX_SLOTS / 64;

    const SlabPool* owner = nullptr;
    Chunk* prev = nullptr;
    Chunk* next = nullptr;
    std::size_t slot_count = 0;
    std::size_t used = 0;
    // Bit set: the slot is free.
    std::array<std::uint64_t, WORDS> free_bits{};

    // Rounds the header size up to a multiple of 64, so a 72-byte header puts the first slot at
    // byte 128.
    static constexpr std::size_t slotsOffset() { return (sizeof(Chunk) + 63) / 64 * 64; }
    char* slots() { return reinterpret_cast<char*>(this) + slotsOffset(); }
    bool full() const { return used == slot_count; }

    std::size_t takeLowest() {
        for (std::size_t word = 0; word < WORDS; ++word) {
            if (free_bits[word] == 0) continue;
            const auto bit = static_cast<std::size_t>(std::countr_zero(free_bits[word]));
            // Clears the lowest set bit: 0b1100 becomes 0b1000, and slot 2 of this word is taken.
            free_bits[word] &= free_bits[word] - 1;
            ++used;
            return word * 64 + bit;
        }
        return slot_count;  // not reached: callers take only from a chunk with room
    }
    void give(std::size_t index) {
        free_bits[index / 64] |= std::uint64_t{1} << (index % 64);
        --used;
    }
};

SlabPool::Chunk* SlabPool::newChunk() {
    // The chunk is aligned to its own size, so chunkOf() can recover the header from any slot
    // address.
    void* memory = std::aligned_alloc(CHUNK_SIZE, CHUNK_SIZE);
    if (!memory) throw std::bad_alloc();
    auto* chunk = ::new (memory) Chunk;
    chunk->owner = this;
    chunk->slot_count = (CHUNK_SIZE - Chunk::slotsOffset()) / slot_size_;
    // Only the chunk's real slots get a free bit; bits at or beyond slot_count stay zero, so
    // takeLowest() never returns them.
    for (std::size_t i = 0; i < chunk->slot_count; ++i)
        chunk->free_bits[i / 64] |= std::uint64_t{1} << (i % 64);
    ASAN_POISON_MEMORY_REGION(chunk->slots(), chunk->slot_count * slot_size_);
    // Into the list by address, so that the front of the list is the front of memory.
    Chunk* before = nullptr;
    // std::less<> gives a total order on pointers into unrelated allocations, which the raw <
    // operator does not guarantee.
    for (Chunk* at = first_; at && std::less<>{}(at, chunk); at = at->next) before = at;
    chunk->prev = before;
    chunk->next = before ? before->next : first_;
    if (chunk->next) chunk->next->prev = chunk;
    (before ? before->next : first_) = chunk;
    return chunk;
}

void SlabPool::releaseChunk(Chunk* chunk) {
    (chunk->prev ? chunk->prev->next : first_) = chunk->next;
    if (chunk->next) chunk->next->prev = chunk->prev;
    // Every chunk before first_with_room_ is full, so the next chunk with room can only lie after
    // it.
    if (first_with_room_ == chunk) first_with_room_ = firstWithRoomFrom(chunk->next);
    ASAN_UNPOISON_MEMORY_REGION(chunk->slots(), chunk->slot_count * slot_size_);
    chunk->~Chunk();
    std::free(chunk);
}

SlabPool::~SlabPool() {
    while (first_) {
        assert(first_->used == 0 && "a pool destroyed with slots in use");
        releaseChunk(first_);
    }
}

SlabPool::Chunk* SlabPool::firstWithRoomFrom(Chunk* chunk) {
    while (chunk && chunk->full()) chunk = chunk->next;
    return chunk;
}

SlabPool::Chunk* SlabPool::chunkOf(void* slot) {
    return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(slot) & ~(CHUNK_SIZE - 1));
}

void* SlabPool::allocate() {
    std::lock_guard lock(mutex_);
    if (!first_with_room_) first_with_room_ = newChunk();
    Chunk* chunk = first_with_room_;
    // An empty chunk that is about to hand out a slot no longer counts as the reserve.
    if (chunk->used == 0) holds_empty_chunk_ = false;
    char* slot = chunk->slots() + chunk->takeLowest() * slot_size_;
    if (chunk->full()) first_with_room_ = firstWithRoomFrom(chunk->next);
    ASAN_UNPOISON_MEMORY_REGION(slot, slot_size_);
    return slot;
}

void SlabPool::deallocate(void* slot) {
    if (!slot) return;
    std::lock_guard lock(mutex_);
    Chunk* chunk = chunkOf(slot);
    assert(chunk->owner == this && "a slot given back to a pool that did not give it");
    const auto index =
        static_cast<std::size_t>(static_cast<char*>(slot) - chunk->slots()) / slot_size_;
    ASAN_POISON_MEMORY_REGION(slot, slot_size_);
    chunk->give(index);
    // A slot freed below first_with_room_ moves the pointer down, keeping it on the lowest chunk
    // with room.
    if (!first_with_room_ || std::less<>{}(chunk, first_with_room_)) first_with_room_ = chunk;
    if (chunk->used != 0) return;
    // A second chunk that becomes empty is freed at once. The first one stays, so allocating and
    // freeing around one boundary does not allocate and free a whole chunk each time.
    if (holds_empty_chunk_) {
        releaseChunk(chunk);
        return;
    }
    holds_empty_chunk_ = true;
}

std::size_t SlabPool::chunkCount() const {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const Chunk* at = first_; at; at = at->next) ++count;
    return count;
}

std::size_t SlabPool::slotsInUse() const {
    std::lock_guard lock(mutex_);
    std::size_t used = 0;
    for (const Chunk* at = first_; at; at = at->next) used += at->used;
    return used;
}

}  // namespace kiv
