#include "gui/dom/node_storage.hpp"

#include <array>
#include <utility>

#include "utils/slab_pool.hpp"

namespace kiv::gui {
namespace {

constexpr std::size_t GRAIN = SlabPool::GRAIN;
constexpr std::size_t CLASSES = SlabPool::MAX_SLOT_SIZE / GRAIN;
constexpr std::size_t KINDS = 3;

static_assert(NODE_STORAGE_ALIGNMENT <= GRAIN, "every slot starts on a grain");

// One pool per size, so that objects of one kind and size made in a row share a chunk.
template <std::size_t... Class>
struct PoolsBySize {
    SlabPool by_size[CLASSES] = {SlabPool((Class + 1) * GRAIN)...};
};
template <std::size_t... Class>
constexpr auto makePoolsBySize(std::index_sequence<Class...>) -> PoolsBySize<Class...>;
using KindPools = decltype(makePoolsBySize(std::make_index_sequence<CLASSES>()));
struct AllPools {
    KindPools by_kind[KINDS];
};

// Built at compile time and never destroyed: objects held by other statics are given back
// while those are torn down, in an order no one controls.
union ImmortalPools {
    AllPools pools;
    constexpr ImmortalPools() : pools() {}
    ~ImmortalPools() {}
};
constinit ImmortalPools storage;

// The address sanitizer should see every object as an allocation of its own, so under it
// the general heap is used.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool POOLED = false;
#else
constexpr bool POOLED = true;
#endif

SlabPool* poolFor(NodeStorageKind kind, std::size_t size) {
    if (!POOLED || size == 0 || size > SlabPool::MAX_SLOT_SIZE) return nullptr;
    return &storage.pools.by_kind[static_cast<std::size_t>(kind)].by_size[(size - 1) / GRAIN];
}

}  // namespace

void* allocateNodeStorage(NodeStorageKind kind, std::size_t size) {
    if (SlabPool* pool = poolFor(kind, size)) return pool->allocate();
    return ::operator new(size);
}

void deallocateNodeStorage(NodeStorageKind kind, void* memory, std::size_t size) noexcept {
    if (SlabPool* pool = poolFor(kind, size)) {
        pool->deallocate(memory);
        return;
    }
    ::operator delete(memory, size);
}

std::size_t nodeStorageInUse(NodeStorageKind kind) {
    std::size_t in_use = 0;
    for (const SlabPool& pool : storage.pools.by_kind[static_cast<std::size_t>(kind)].by_size)
        in_use += pool.slotsInUse();
    return in_use;
}

}  // namespace kiv::gui
