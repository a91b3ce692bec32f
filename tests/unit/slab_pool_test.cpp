// The pool's promise: slots lie in the order they were asked for, freed ones are filled
// again from the front, and chunks are given back once empty.
#include "utils/slab_pool.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <thread>
#include <vector>

namespace {

using kiv::SlabPool;

std::uintptr_t address(void* slot) {
    return reinterpret_cast<std::uintptr_t>(slot);
}

// Slots enough to fill `chunks` chunks and start one more.
std::vector<void*> fill(SlabPool& pool, std::size_t chunks) {
    std::vector<void*> slots;
    while (pool.chunkCount() <= chunks) slots.push_back(pool.allocate());
    return slots;
}

TEST(SlabPool, SlotSizesAreRoundedToTheGrain) {
    const std::pair<std::size_t, std::size_t> cases[] = {{1, 16}, {16, 16}, {17, 32}, {392, 400}};
    for (const auto& [asked, slot] : cases) EXPECT_EQ(SlabPool(asked).slotSize(), slot) << asked;
}

TEST(SlabPool, SlotsFollowOneAnotherInTheOrderTheyWereMade) {
    SlabPool pool(392);
    const std::vector<void*> slots = fill(pool, 2);
    EXPECT_EQ(pool.slotsInUse(), slots.size());
    std::size_t adjacent = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(address(slots[i]) % SlabPool::GRAIN, 0u);
        if (i == 0) continue;
        // Within a chunk the next slot is the next one in memory.
        if (address(slots[i]) == address(slots[i - 1]) + pool.slotSize()) ++adjacent;
    }
    // Only the first slot of each later chunk follows a gap (a chunk's header).
    EXPECT_EQ(adjacent, slots.size() - 3);
    for (void* slot : slots) pool.deallocate(slot);
}

TEST(SlabPool, FreedSlotsAreFilledAgainLowestAddressFirst) {
    SlabPool pool(48);
    // Exactly three full chunks, so that the only free slots are the ones given back.
    std::vector<void*> slots = fill(pool, 1);
    const std::size_t per_chunk = slots.size() - 1;
    while (slots.size() < 3 * per_chunk) slots.push_back(pool.allocate());
    ASSERT_EQ(pool.chunkCount(), 3u);
    std::vector<void*> freed;
    for (std::size_t i : {slots.size() - 2, std::size_t{5}, slots.size() / 2, std::size_t{1}}) {
        freed.push_back(slots[i]);
        pool.deallocate(slots[i]);
    }
    std::sort(freed.begin(), freed.end(), std::less<>());
    for (void* expected : freed) EXPECT_EQ(pool.allocate(), expected);
    EXPECT_EQ(pool.chunkCount(), 3u);
    // With no gap left, a new chunk is taken.
    slots.push_back(pool.allocate());
    EXPECT_EQ(pool.chunkCount(), 4u);
    for (void* slot : slots) pool.deallocate(slot);
}

TEST(SlabPool, EmptyChunksAreGivenBackButOne) {
    SlabPool pool(1000);
    std::vector<void*> slots = fill(pool, 3);
    ASSERT_EQ(pool.chunkCount(), 4u);
    for (void* slot : slots) pool.deallocate(slot);
    EXPECT_EQ(pool.slotsInUse(), 0u);
    EXPECT_EQ(pool.chunkCount(), 1u);
    // The kept chunk serves again without a new one.
    void* again = pool.allocate();
    EXPECT_EQ(pool.chunkCount(), 1u);
    pool.deallocate(again);
    EXPECT_EQ(pool.chunkCount(), 1u);
}

TEST(SlabPool, ThreadsShareAPoolWithoutSharingASlot) {
    SlabPool pool(64);
    auto worker = [&pool](unsigned seed) {
        std::mt19937 random(seed);
        std::vector<std::pair<unsigned char*, unsigned char>> held;
        for (int step = 0; step < 20000; ++step) {
            if (held.empty() || random() % 3 != 0) {
                auto* slot = static_cast<unsigned char*>(pool.allocate());
                const auto mark = static_cast<unsigned char>(random());
                std::memset(slot, mark, 64);
                held.emplace_back(slot, mark);
                continue;
            }
            const std::size_t at = random() % held.size();
            auto [slot, mark] = held[at];
            for (int i = 0; i < 64; ++i) ASSERT_EQ(slot[i], mark);
            pool.deallocate(slot);
            held[at] = held.back();
            held.pop_back();
        }
        for (auto [slot, mark] : held) {
            for (int i = 0; i < 64; ++i) ASSERT_EQ(slot[i], mark);
            pool.deallocate(slot);
        }
    };
    std::vector<std::thread> threads;
    for (unsigned seed = 1; seed <= 4; ++seed) threads.emplace_back(worker, seed);
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(pool.slotsInUse(), 0u);
    EXPECT_EQ(pool.chunkCount(), 1u);
}

}  // namespace
