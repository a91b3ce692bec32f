#pragma once
// The arithmetic of a paged table: how many pages a list makes, in which order its pages are
// built, and how many built pages a table keeps.
#include <cstddef>
#include <cstdint>
#include <queue>

namespace kiv::web::callback::pplx {

// How many built pages a table keeps: the requested page and its nearest neighbour on each
// side. A built page of editable rows holds a few megabytes of components; the neighbours are
// built again as soon as a page is shown, so stepping through the list still finds the next page
// ready.
inline constexpr unsigned page_cache_pages = 3;

namespace paging {

// Index of the last page of `count` records (page 0 exists also for none).
inline unsigned last_page(std::size_t count, unsigned rows_per_page) {
    return count == 0 ? 0u : static_cast<unsigned>((count - 1) / rows_per_page);
}

// s, s - 1, s + 1, s - 2, s + 2, ... within 0..last; the lower page first at equal distance.
inline std::queue<unsigned> build_order(unsigned start, unsigned last) {
    std::queue<unsigned> order;
    order.push(start);
    std::int64_t down = static_cast<std::int64_t>(start) - 1;
    std::int64_t up = static_cast<std::int64_t>(start) + 1;
    for (;;) {
        bool pushed = false;
        if (down >= 0) order.push(static_cast<unsigned>(down)), pushed = true;
        if (up <= static_cast<std::int64_t>(last))
            order.push(static_cast<unsigned>(up)), pushed = true;
        if (!pushed) break;
        --down;
        ++up;
    }
    return order;
}

// The first `limit` pages of an order: the pages a table builds and keeps.
inline std::queue<unsigned> nearest(std::queue<unsigned> order, unsigned limit) {
    std::queue<unsigned> kept;
    while (!order.empty() && kept.size() < limit) {
        kept.push(order.front());
        order.pop();
    }
    return kept;
}

inline unsigned distance(unsigned a, unsigned b) {
    return a > b ? a - b : b - a;
}

}  // namespace paging

}  // namespace kiv::web::callback::pplx
