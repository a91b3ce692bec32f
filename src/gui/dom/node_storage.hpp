#pragma once
// Where the view tree's own objects live: its nodes, their handlers and the atoms' view
// records. Every frame walks them several times in tree order, and in a large tree they no
// longer fit the cache; kept each kind apart from the rest of the heap and in the order they
// were made, a walk reads them nearly front to back, which the processor can fetch ahead,
// instead of from wherever the general heap happened to put them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace kiv::gui {

enum class NodeStorageKind : std::uint8_t { node, handler, view };

// What the storage's memory is aligned to; objects that need more come from the heap.
inline constexpr std::size_t NODE_STORAGE_ALIGNMENT = 16;

// Memory for one object of `size` bytes, aligned to NODE_STORAGE_ALIGNMENT. Throws
// std::bad_alloc.
void* allocateNodeStorage(NodeStorageKind kind, std::size_t size);
// Gives back what `allocateNodeStorage` gave for the same kind and size.
void deallocateNodeStorage(NodeStorageKind kind, void* memory, std::size_t size) noexcept;
// For tests: the kind's objects alive in its own storage (always 0 under the address
// sanitizer, where the general heap holds them).
std::size_t nodeStorageInUse(NodeStorageKind kind);

// For `std::allocate_shared`: the object and its counts in one slot of the kind's storage.
template <class T, NodeStorageKind Kind>
struct NodeStorageAllocator {
    using value_type = T;

    NodeStorageAllocator() = default;
    template <class U>
    NodeStorageAllocator(const NodeStorageAllocator<U, Kind>&) noexcept {}
    template <class U>
    struct rebind {
        using other = NodeStorageAllocator<U, Kind>;
    };

    T* allocate(std::size_t count) {
        if constexpr (alignof(T) > NODE_STORAGE_ALIGNMENT) {
            return std::allocator<T>().allocate(count);
        } else {
            return static_cast<T*>(allocateNodeStorage(Kind, count * sizeof(T)));
        }
    }
    void deallocate(T* memory, std::size_t count) noexcept {
        if constexpr (alignof(T) > NODE_STORAGE_ALIGNMENT) {
            std::allocator<T>().deallocate(memory, count);
        } else {
            deallocateNodeStorage(Kind, memory, count * sizeof(T));
        }
    }
    template <class U>
    bool operator==(const NodeStorageAllocator<U, Kind>&) const noexcept {
        return true;
    }
};

// A view record for an atom, shared like one from `std::make_shared`.
template <class V, class... Args>
std::shared_ptr<V> makeView(Args&&... args) {
    return std::allocate_shared<V>(NodeStorageAllocator<V, NodeStorageKind::view>{},
                                   std::forward<Args>(args)...);
}

}  // namespace kiv::gui
