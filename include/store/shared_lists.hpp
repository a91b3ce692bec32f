#pragma once
// Where the owners of one resource's list find each other: one entry per resource key and fiscal
// year, so the journal page, the subsidiary book and every picker of the year read one list.
//
// The entries are weak: the owners (and the requests filling a list) keep it alive, the registry
// only lets a later owner find it. A list nobody holds any longer is gone, and the next owner
// starts a fresh one. `clear` forgets every entry (a change of fiscal year rebuilds the tree; a
// request of the old tree still in flight then fills a list no new owner can find).
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace kiv {

class SharedLists {
  public:
    // The state registered for (key, year) when it is alive and of type T; otherwise `make()`'s,
    // which is registered in its place.
    template <class T, class Make>
    std::shared_ptr<T> find_or_make(const std::string& key, std::int32_t year, Make&& make) {
        std::scoped_lock lock(mtx);
        Entry& entry = entries[{key, year}];
        if (entry.type == std::type_index(typeid(T)))
            if (auto held = entry.state.lock()) return std::static_pointer_cast<T>(held);
        std::shared_ptr<T> made = make();
        entry = Entry{std::type_index(typeid(T)), made};
        return made;
    }

    void clear() {
        std::scoped_lock lock(mtx);
        entries.clear();
    }

    // Entries whose state is still held.
    std::size_t alive() const {
        std::scoped_lock lock(mtx);
        std::size_t count = 0;
        for (const auto& [key, entry] : entries) count += entry.state.expired() ? 0 : 1;
        return count;
    }

  private:
    struct Entry {
        std::type_index type = std::type_index(typeid(void));
        std::weak_ptr<void> state;
    };
    mutable std::mutex mtx;
    std::map<std::pair<std::string, std::int32_t>, Entry> entries;
};

}  // namespace kiv
