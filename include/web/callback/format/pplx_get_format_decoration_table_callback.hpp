#pragma once
// The paged table machinery shared by every table page: the paged model, the page builder that
// makes one page's table on a worker thread, and the coroutine that walks the build order.
//
// How a table component uses it (the account-item table is the model):
//   constructor: model = GetFormatDecorationTableCallback<F>(mod, layout..., rows per page);
//                page_table = model.create_page_table(); navigation = model.create_navigation();
//   configure:   if (auto page = model.advance(coro, holder)) {
//                    page_table = std::move(page); navigation = model.create_navigation(); }
//                attach page_table always (it keeps showing while new pages build), and the
//                navigation only while model.is_page_shown();
//                then fetch when due with fetch_format_task<F>(..., model.mark_stale_fc()).
//   filters:     the page hands model.insert_specific_fc() / delete_specific_fc() to its filter.
// `advance` is the per-frame step written out once (take up new rows or filters, let the page
// coroutine go on, ask for the requested page first, hand out the requested page once built);
// tables may also make the same calls themselves.
//
// Large lists: the fetched records are held once (Rows<F>, shared and immutable); without
// filters the model pages them in place, and a page builder copies only the records of the page
// it builds. Only pages near the requested one are built and kept (page_cache_pages of them);
// the page count and the navigation cover the whole list.
#include <algorithm>
#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <iostream>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <queue>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "assert/assert.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/molecules/page_navigation/page_navigation_component.hpp"
#include "gui/components/molecules/table_scroll_box/table_scroll_box_component.hpp"
#include "gui/mod.hpp"
#include "store/store.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"

namespace kiv::web::callback::pplx {

// How many built pages a table keeps: the requested page and its nearest neighbour on each
// side. A built page of editable rows holds a few megabytes of components; the neighbours are
// built again as soon as a page is shown, so stepping through the list still finds the next page
// ready.
inline constexpr unsigned page_cache_pages = 3;

// A named filter: the key its input installs it under ("year:2024") and a transform that returns
// the records that pass, in their order.
template <class F>
using NamedFilter = std::pair<std::string, std::function<std::list<F>(std::list<F>)>>;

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

// The table layout that the model and the page builder share.
template <class F>
struct DecorationTableBase {
    kiv::gui::MOD mod;
    unsigned width = 0;
    unsigned height = 0;
    unsigned th_height = 0;
    unsigned tr_height = 0;
    std::vector<unsigned> td_width;
    std::function<std::list<TdComponent>()> header;
    std::function<std::list<TdComponent>(F)> record;

    // One page as a scrolled table: top centre, scroll step 20, dark background.
    std::unique_ptr<TableScrollBoxComponent> make_table(std::list<F> records) const {
        return std::make_unique<TableScrollBoxComponent>(
            mod, width, height, kiv::gui::box::TOP_CENTER, 20, 40, 40, 40, 255, th_height,
            tr_height, td_width, std::move(records), header, record);
    }
};

// Builds the tables of the pages of one list, one page per call, and keeps the built ones.
// `build` runs on a worker thread; everything else on the GUI thread. The cache is guarded by a
// mutex; a worker holds the builder through a shared pointer, so dropping it while a page is
// being built is safe.
template <class F>
class TablePageConstructor {
  public:
    TablePageConstructor(DecorationTableBase<F> layout, Rows<F> rows, unsigned rows_per_page)
        : layout(std::move(layout)),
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

    // Worker thread. Builds the table of `page` unless it is built; throws what the row
    // generator throws.
    void build(unsigned page) {
        check_page(page, __LINE__);
        {
            std::scoped_lock lock(mtx);
            if (tables.contains(page)) return;
        }
        std::cout << "[TablePageConstructor] page => " << page + 1 << std::endl;
        keep(page, layout.make_table(records_of(page)));
    }
    // After a failed build: the page shows its header row only, so the table can move on.
    void build_empty(unsigned page) { keep(page, layout.make_table(std::list<F>{})); }

    bool has_page(unsigned page) const {
        check_page(page, __LINE__);
        std::scoped_lock lock(mtx);
        return tables.contains(page);
    }

    // A copy of a built page; the cache keeps its own.
    std::unique_ptr<TableScrollBoxComponent> copy_page(unsigned page) const {
        std::scoped_lock lock(mtx);
        auto found = tables.find(page);
        kiv::assert::check_boolean(
            found != tables.end(),
            "include/web/callback/format/pplx_get_format_decoration_table_callback", __LINE__);
        return std::make_unique<TableScrollBoxComponent>(*found->second);
    }

    // Drops built pages farther than `radius` from `focus`.
    void keep_near(unsigned focus, unsigned radius) {
        std::list<std::unique_ptr<TableScrollBoxComponent>> dropped;
        std::scoped_lock lock(mtx);
        for (auto it = tables.begin(); it != tables.end();) {
            if (paging::distance(it->first, focus) > radius) {
                dropped.push_back(std::move(it->second));
                it = tables.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::size_t built_pages() const {
        std::scoped_lock lock(mtx);
        return tables.size();
    }

  private:
    void check_page(unsigned page, long line) const {
        if (page > last)
            kiv::assert::fail(kiv::assert::with_location(
                "include/web/callback/format/pplx_get_format_decoration_table_callback", line,
                "[CONTAINS] KEY NOT FOUND"));
    }
    void keep(unsigned page, std::unique_ptr<TableScrollBoxComponent> table) {
        std::scoped_lock lock(mtx);
        tables.try_emplace(page, std::move(table));
    }

    DecorationTableBase<F> layout;
    Rows<F> rows;
    unsigned rows_per_page;
    unsigned last;
    mutable std::mutex mtx;
    std::map<unsigned, std::unique_ptr<TableScrollBoxComponent>> tables;
};

// The page coroutine's handle. It runs on the GUI thread only: each step takes the next page of
// the build order, starts one detached worker for it and suspends; the owner resumes it
// (`resume_next`) once that worker has finished, so at most one worker per table runs. When the
// order is empty it waits (`done`) until `request_page` gives it new pages. The owner keeps it
// in a std::unique_ptr; destroying it (or `destroy`) never waits for a worker.
template <class F>
class TablePageCoro {
  public:
    using Order = std::function<std::queue<unsigned>(unsigned)>;

    struct promise_type {
        std::shared_ptr<TablePageConstructor<F>> constructor;
        std::shared_ptr<std::queue<unsigned>> queue;
        Order order;
        kiv::gui::MOD mod;
        unsigned page = 0;
        unsigned focus = 0;
        bool done = false;
        // set by the worker of `page` when it has finished, built or failed
        std::shared_ptr<std::atomic<bool>> settled = std::make_shared<std::atomic<bool>>(true);

        promise_type(std::shared_ptr<TablePageConstructor<F>> constructor,
                     std::shared_ptr<std::queue<unsigned>> queue, Order order, kiv::gui::MOD mod,
                     unsigned focus)
            : constructor(std::move(constructor)),
              queue(std::move(queue)),
              order(std::move(order)),
              mod(mod),
              focus(focus) {}

        TablePageCoro get_return_object() {
            return TablePageCoro(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept {
            try {
                std::rethrow_exception(std::current_exception());
            } catch (const std::exception& error) {
                std::cout << error.what() << std::endl;
            } catch (...) {
                std::cout << "[TABLE PAGE CORO] UNKNOWN ERROR" << std::endl;
            }
        }
    };

    explicit TablePageCoro(std::coroutine_handle<promise_type> handle) : handle(handle) {}
    TablePageCoro(const TablePageCoro&) = delete;
    TablePageCoro& operator=(const TablePageCoro&) = delete;
    TablePageCoro(TablePageCoro&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    TablePageCoro& operator=(TablePageCoro&& other) noexcept {
        if (this != &other) {
            destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~TablePageCoro() { destroy(); }

    // The page whose worker was started last.
    unsigned page() const { return handle ? handle.promise().page : 0; }
    // The build order is empty (or the coroutine ended on an error).
    bool done() const { return !handle || handle.done() || handle.promise().done; }
    // A worker is still building the page in progress.
    bool is_building() const { return handle && !handle.promise().settled->load(); }
    // The page the build order last started from.
    unsigned focus() const { return handle ? handle.promise().focus : 0; }
    unsigned last_page() const { return handle ? handle.promise().constructor->last_page() : 0; }

    bool has_page(unsigned p) const { return handle && handle.promise().constructor->has_page(p); }

    // Goes on with the next page once the page in progress has finished.
    void resume_next() {
        if (!handle || handle.done() || handle.promise().done || is_building()) return;
        handle.resume();
    }

    // Builds `p` first, then its nearest pages; pages already built are skipped and built
    // pages far from `p` are dropped.
    void request_page(unsigned p) {
        if (!handle || handle.done()) return;
        auto& promise = handle.promise();
        promise.focus = p;
        promise.constructor->keep_near(p, page_cache_pages / 2);
        *promise.queue = paging::nearest(promise.order(p), page_cache_pages);
        if (promise.done) {
            promise.done = false;
            handle.resume();
        }
    }

    // A copy of a built page; the page stays built.
    std::unique_ptr<TableScrollBoxComponent> copy_page(unsigned p) const {
        kiv::assert::check_boolean(
            has_page(p), "include/web/callback/format/pplx_get_format_decoration_table_callback",
            __LINE__);
        return handle.promise().constructor->copy_page(p);
    }

    // Ends the coroutine and drops the page builder (a running worker keeps its own share).
    void destroy() noexcept {
        if (!handle) return;
        try {
            handle.promise().constructor.reset();
            handle.destroy();
        } catch (const std::exception& error) {
            std::cout << error.what() << std::endl;
        } catch (...) {
            std::cout << "[TablePageCoro] DESTROY COROUTINE FAIL" << std::endl;
        }
        handle = {};
    }

    std::size_t built_pages() const {
        return handle && handle.promise().constructor ? handle.promise().constructor->built_pages()
                                                      : 0;
    }

  private:
    std::coroutine_handle<promise_type> handle;
};

// Suspends the page coroutine on one page and starts that page's worker.
template <class F>
struct TablePageAwaiter {
    unsigned page;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<typename TablePageCoro<F>::promise_type> handle) {
        auto& promise = handle.promise();
        promise.page = page;
        auto settled = std::make_shared<std::atomic<bool>>(false);
        promise.settled = settled;
        try {
            // The pass keeps the store until the worker is done with it, the builder's last
            // share (whose views hand their captures back through the store) included.
            kiv::WorkGate::Pass pass;
            if (promise.mod.store != nullptr) pass = promise.mod.store->page_builders.enter();
            std::thread([constructor = promise.constructor, settled, page = page, mod = promise.mod,
                         pass = std::move(pass)]() mutable {
                run_worker(constructor, page, mod);
                constructor.reset();
                settled->store(true, std::memory_order_release);
                pass.release();
            }).detach();
        } catch (const std::system_error& error) {
            std::cout << error.what() << std::endl;
            settled->store(true);
            throw;
        } catch (const std::exception& error) {
            std::cout << error.what() << std::endl;
            settled->store(true);
            throw std::runtime_error(error.what());
        } catch (...) {
            std::cout << "[SDL WRITER] THREAD FAIL" << std::endl;
            settled->store(true);
            throw std::runtime_error("[SDL WRITER] THREAD FAIL");
        }
    }
    void await_resume() const noexcept {}

    // A page that fails to build is reported and kept as an empty page, so the table goes on.
    static void run_worker(const std::shared_ptr<TablePageConstructor<F>>& constructor,
                           unsigned page, kiv::gui::MOD mod) noexcept {
        std::string failure;
        try {
            constructor->build(page);
            return;
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "[TABLE PAGE CORO] TABLE CONSTRUCTOR ERROR";
        }
        std::cout << failure << std::endl;
        try {
            if (mod.store)
                mod.store->push_message(
                    SystemMessage("[TABLE PAGE] " + std::to_string(page + 1) + " : " + failure));
            constructor->build_empty(page);
        } catch (const std::exception& error) {
            std::cout << error.what() << std::endl;
        } catch (...) {
            std::cout << "[TABLE PAGE CORO] TABLE CONSTRUCTOR ERROR" << std::endl;
        }
    }
};

// Waits, with an empty build order, until request_page gives it pages again.
template <class F>
struct TablePageIdle {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<typename TablePageCoro<F>::promise_type> handle) {
        handle.promise().done = true;
    }
    void await_resume() const noexcept {}
};

template <class F>
TablePageCoro<F> table_page_coro(std::shared_ptr<TablePageConstructor<F>> constructor,
                                 std::shared_ptr<std::queue<unsigned>> queue,
                                 [[maybe_unused]] typename TablePageCoro<F>::Order order,
                                 [[maybe_unused]] kiv::gui::MOD mod,
                                 [[maybe_unused]] unsigned focus) {
    // the last three reach the promise through its constructor
    for (;;) {
        while (!queue->empty()) {
            const unsigned page = queue->front();
            queue->pop();
            if (constructor->has_page(page)) continue;
            co_await TablePageAwaiter<F>{page};
        }
        co_await TablePageIdle<F>{};
    }
}

// The paged model of one table: the records, the named filters, the page counters and the
// build order. Copies share all of it (a filter input and the table act on one model).
// Everything runs on the GUI thread except `mark_stale`, which a fetch calls on the network
// thread.
template <class F>
class GetFormatDecorationTableCallback {
  public:
    GetFormatDecorationTableCallback(kiv::gui::MOD mod, unsigned width, unsigned height,
                                     unsigned th_height, unsigned tr_height,
                                     std::vector<unsigned> td_width,
                                     std::function<std::list<TdComponent>()> header,
                                     std::function<std::list<TdComponent>(F)> record, unsigned rows)
        : layout{mod,
                 width,
                 height,
                 th_height,
                 tr_height,
                 std::move(td_width),
                 std::move(header),
                 std::move(record)},
          rows_per_page(rows),
          state(std::make_shared<State>()) {
        kiv::assert::check_boolean(
            rows != 0, "include/web/callback/format/pplx_get_format_decoration_table_callback",
            __LINE__);
    }

    GetFormatDecorationTableCallback(const GetFormatDecorationTableCallback&) = default;
    GetFormatDecorationTableCallback& operator=(const GetFormatDecorationTableCallback&) = default;

    std::function<void(NamedFilter<F>)> insert_specific_fc() {
        return [state = state](NamedFilter<F> filter) {
            state->filters.push_back(std::move(filter));
            state->changed();
        };
    }
    std::function<void(std::string)> delete_specific_fc() {
        return [state = state](std::string name) {
            state->filters.remove_if([&name](const NamedFilter<F>& f) { return f.first == name; });
            state->changed();
        };
    }
    // Removes every named filter, nothing else.
    void clear_filters() { state->filters.clear(); }

    std::function<void(unsigned)> page_specific_fc() {
        return [state = state](unsigned page) {
            std::cout << "page_spacific_fc() -> " << state->current_page << std::endl;
            state->current_page = page;
            state->shown_page = -1;
        };
    }
    std::function<std::queue<unsigned>(unsigned)> create_queue_fc() {
        return
            [last = state->last_page](unsigned start) { return paging::build_order(start, last); };
    }
    // For a fetch task: marks the model stale without holding the model itself.
    std::function<void()> mark_stale_fc() {
        return [flag = std::shared_ptr<std::atomic<bool>>(state, &state->up_to_date)]() {
            flag->store(false);
        };
    }

    // The table of the requested page, built here (tables call it once, over no records).
    std::unique_ptr<TableScrollBoxComponent> create_page_table() {
        decorate();
        TablePageConstructor<F> pages(layout, state->decorated, rows_per_page);
        state->up_to_date = true;
        return layout.make_table(pages.records_of(state->current_page));
    }

    // Starts building the pages of the current records and filters, the requested page first.
    std::unique_ptr<TablePageCoro<F>> create_page_coro() {
        decorate();
        state->queue = std::make_shared<std::queue<unsigned>>(
            paging::nearest(create_queue_fc()(state->current_page), page_cache_pages));
        state->up_to_date = true;
        state->shown_page = -1;
        auto constructor =
            std::make_shared<TablePageConstructor<F>>(layout, state->decorated, rows_per_page);
        return std::make_unique<TablePageCoro<F>>(
            table_page_coro<F>(std::move(constructor), state->queue, create_queue_fc(), layout.mod,
                               state->current_page));
    }

    std::unique_ptr<PageNavigationComponent> create_navigation() {
        return std::make_unique<PageNavigationComponent>(
            layout.mod, state->last_page, state->current_page, 22, 40, 40, 40, 255, 255, 255, 255,
            255, 255, 255, page_specific_fc());
    }

    void set_rows(std::list<F> records) { set_rows(make_rows(std::move(records))); }
    void set_rows(Rows<F> records) {
        state->up_to_date = false;
        state->data = std::move(records);
        state->decorated = state->data;
    }
    void mark_stale() { state->up_to_date.store(false); }
    bool is_up_to_date() const { return state->up_to_date.load(); }
    unsigned current_page() const { return state->current_page; }
    unsigned last_page() const { return state->last_page; }
    bool is_page_shown() const {
        return static_cast<std::int64_t>(state->current_page) == state->shown_page;
    }
    void mark_page_shown() { state->shown_page = static_cast<std::int32_t>(state->current_page); }
    // The records after the filters, as the pages were last cut.
    Rows<F> decorated_rows() const { return state->decorated; }
    unsigned get_rows_per_page() const { return rows_per_page; }

    // One frame of the owning table. Takes up new rows or filters (`holder`'s records, also when
    // another owner of a shared holder fetched them) once no worker runs, lets the coroutine go
    // on, asks for the requested page first, and returns a copy of the requested page in the
    // frame it is built (empty otherwise); the page is then marked shown. Until then the caller
    // keeps showing the page it has.
    std::unique_ptr<TableScrollBoxComponent> advance(std::unique_ptr<TablePageCoro<F>>& coro,
                                                     const GetFormatCallback<F>& holder) {
        return advance(coro, holder, [](Rows<F> rows) { return rows; });
    }
    // The same, for a table that shows a part of the holder's records: `take` turns them into
    // the rows the pages are cut from, when they are taken up.
    template <class Take>
    std::unique_ptr<TableScrollBoxComponent> advance(std::unique_ptr<TablePageCoro<F>>& coro,
                                                     const GetFormatCallback<F>& holder,
                                                     Take&& take) {
        if (holder.generation() != state->taken_generation) mark_stale();
        if (!is_up_to_date()) {
            if (coro && coro->is_building()) return nullptr;
            auto [rows, generation] = holder.get_rows_and_generation();
            state->taken_generation = generation;
            set_rows(Rows<F>(take(std::move(rows))));
            if (coro) coro->destroy();
            coro = create_page_coro();
        }
        if (!coro) return nullptr;
        coro->resume_next();
        if (is_page_shown()) return nullptr;
        const unsigned page = current_page();
        if (page > coro->last_page()) return nullptr;
        if (coro->has_page(page)) {
            mark_page_shown();
            auto shown = coro->copy_page(page);
            // The shown page becomes the centre of the cache: its far side is dropped and its
            // missing neighbour is built next, ready for the following step.
            if (coro->focus() != page) coro->request_page(page);
            return shown;
        }
        if (coro->focus() != page) coro->request_page(page);
        return nullptr;
    }
    // True while rows wait to be taken up until the page in progress is built.
    bool waits_for_worker(const std::unique_ptr<TablePageCoro<F>>& coro,
                          const GetFormatCallback<F>& holder) const {
        const bool due = !is_up_to_date() || holder.generation() != state->taken_generation;
        return due && coro && coro->is_building();
    }

  private:
    struct State {
        Rows<F> data = std::make_shared<const std::vector<F>>();
        Rows<F> decorated = data;
        std::atomic<bool> up_to_date{true};
        unsigned last_page = 0;
        unsigned current_page = 0;
        std::int32_t shown_page = 0;
        std::list<NamedFilter<F>> filters;
        std::shared_ptr<std::queue<unsigned>> queue;
        // The holder's generation whose records were last taken up.
        std::uint64_t taken_generation = 0;

        void changed() {
            up_to_date = false;
            current_page = 0;
        }
    };

    // Applies the filters (without filters the records are used in place), then fixes the page
    // count and keeps the requested page within it.
    void decorate() {
        if (state->filters.empty()) {
            state->decorated = state->data;
        } else {
            std::list<F> records(state->data->begin(), state->data->end());
            for (const auto& filter : state->filters) records = filter.second(std::move(records));
            state->decorated = make_rows(std::move(records));
        }
        state->last_page = paging::last_page(state->decorated->size(), rows_per_page);
        state->current_page = std::min(state->current_page, state->last_page);
    }

    DecorationTableBase<F> layout;
    unsigned rows_per_page;
    std::shared_ptr<State> state;
};

}  // namespace kiv::web::callback::pplx
