#pragma once
// Fixed-size slots carved from chunks that hold nothing else, handed out lowest address
// first. Objects made one after the other then lie one after the other, and slots freed
// anywhere are filled again from the front, so a set of objects that is walked in the order
// it was made stays close to contiguous however the rest of the heap is used.
//
// Safe to use from any thread.
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace kiv {

class SlabPool {
  public:
    // Every chunk is this large and aligned to its size, so a slot finds its chunk by
    // masking its address.
    static constexpr std::size_t CHUNK_SIZE = 64 * 1024;
    // Slot sizes are multiples of this, which is also every slot's alignment.
    static constexpr std::size_t GRAIN = 16;
    static constexpr std::size_t MAX_SLOT_SIZE = 2048;

    // `slot_size` is rounded up to the grain; at most MAX_SLOT_SIZE.
    explicit constexpr SlabPool(std::size_t slot_size)
        : slot_size_((slot_size + GRAIN - 1) / GRAIN * GRAIN) {}
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;
    // Gives every chunk back: every slot must have been given back first.
    ~SlabPool();

    std::size_t slotSize() const { return slot_size_; }
    // Throws std::bad_alloc when no chunk can be had.
    void* allocate();
    // `slot` came from this pool's `allocate` and is not in use any more.
    void deallocate(void* slot);

    // For tests: chunks held, and slots in use.
    std::size_t chunkCount() const;
    std::size_t slotsInUse() const;

  private:
    struct Chunk;
    Chunk* newChunk();
    void releaseChunk(Chunk* chunk);
    // `chunk` or the first after it with a free slot; null when none has one.
    static Chunk* firstWithRoomFrom(Chunk* chunk);
    static Chunk* chunkOf(void* slot);

    std::size_t slot_size_;
    mutable std::mutex mutex_;
    // All chunks, by ascending address.
    Chunk* first_ = nullptr;
    // No chunk before this one has a free slot; null when every chunk is full.
    Chunk* first_with_room_ = nullptr;
    // At most one empty chunk is kept, so that one object made and dropped over and over
    // at a chunk's edge does not take and give back a chunk each time.
    bool holds_empty_chunk_ = false;
};

}  // namespace kiv
