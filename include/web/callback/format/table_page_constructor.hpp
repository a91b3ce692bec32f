#pragma once
// The page builder of a paged table: cuts one page's records out of the shared list, has the
// GUI make what that page shows, and keeps the pages built so far.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <iostream>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>

#include "assert/assert.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"
#include "web/callback/format/table_paging.hpp"

namespace kiv::web::callback::pplx {

// What one page shows, made from the page's records by the table that owns the model: the web
// layer only keeps and copies it (`Page` must be copyable). It is called on worker threads, one
// page at a time per table, so it may read only what it holds itself.
template <class F, class Page>
using PageViewBuilder = std::function<std::unique_ptr<Page>(std::list<F> records)>;

// The page checks report the fixed lines of the paged model's header.
inline constexpr std::string_view paged_model_header =
    "include/web/callback/format/pplx_get_format_decoration_table_callback";

// Builds the pages of one list, one page per call, and keeps the built ones. `build` runs on a
// worker thread; everything else on the GUI thread. The cache is guarded by a mutex; a worker
// holds the builder through a shared pointer, so dropping it while a page is being built is safe.
template <class F, class Page>
class TablePageConstructor {
  public:
    TablePageConstructor(PageViewBuilder<F, Page> make_page, Rows<F> rows, unsigned rows_per_page)
        : make_page(std::move(make_page)),
          rows(std::move(rows)),
          rows_per_page(rows_per_page),
          last(paging::last_page(this->rows->size(), rows_per_page)) {}

    unsigned last_page() const { return last; }

    // The records of page `page`, copied out of the shared list.
    std::list<F> records_of(unsigned page) const {
        const std::size_t begin =
            std::min<std::size_t>(static_cast<std::size_t>(page) * rows_per_page, rows->size());
        const std::size_t end = std::min<std::size_t>(begin + rows_per_page, rows->size());
        return std::list<F>(rows->begin() + begin, rows->begin() + end);
    }

    // Worker thread. Builds `page` unless it is built; throws what the page's views throw.
    void build(unsigned page) {
        check_page(page, 48);
        {
            std::scoped_lock lock(mtx);
            if (pages.contains(page)) return;
        }
        std::cout << "[TablePageConstructor] page => " << page + 1 << std::endl;
        keep(page, make_page(records_of(page)));
    }
    // After a failed build: the page shows its header row only, so the table can move on.
    void build_empty(unsigned page) { keep(page, make_page(std::list<F>{})); }

    bool has_page(unsigned page) const {
        check_page(page, 79);
        std::scoped_lock lock(mtx);
        return pages.contains(page);
    }

    // A copy of a built page; the cache keeps its own.
    std::unique_ptr<Page> copy_page(unsigned page) const {
        std::scoped_lock lock(mtx);
        auto found = pages.find(page);
        kiv::assert::check_boolean(found != pages.end(),
                                   "include/web/callback/format/table_page_constructor", __LINE__);
        return std::make_unique<Page>(*found->second);
    }

    // Drops built pages farther than `radius` from `focus`.
    void keep_near(unsigned focus, unsigned radius) {
        // destroyed after the lock is released
        std::list<std::unique_ptr<Page>> dropped;
        std::scoped_lock lock(mtx);
        for (auto it = pages.begin(); it != pages.end();) {
            if (paging::distance(it->first, focus) > radius) {
                dropped.push_back(std::move(it->second));
                it = pages.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::size_t built_pages() const {
        std::scoped_lock lock(mtx);
        return pages.size();
    }

  private:
    void check_page(unsigned page, long line) const {
        if (page > last)
            kiv::assert::fail(
                kiv::assert::with_location(paged_model_header, line, "[CONTAINS] KEY NOT FOUND"));
    }
    void keep(unsigned page, std::unique_ptr<Page> built) {
        std::scoped_lock lock(mtx);
        pages.try_emplace(page, std::move(built));
    }

    PageViewBuilder<F, Page> make_page;
    Rows<F> rows;
    unsigned rows_per_page;
    unsigned last;
    mutable std::mutex mtx;
    std::map<unsigned, std::unique_ptr<Page>> pages;
};

}  // namespace kiv::web::callback::pplx
