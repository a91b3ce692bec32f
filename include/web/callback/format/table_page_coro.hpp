#pragma once
// The page coroutine of a paged table: it walks the build order on the GUI thread and builds each
// page on a detached worker thread of its own, one page at a time.
#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <queue>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "assert/assert.hpp"
#include "gui/mod.hpp"
#include "store/store.hpp"
#include "web/callback/format/table_page_constructor.hpp"
#include "web/callback/format/table_paging.hpp"

namespace kiv::web::callback::pplx {

// The page coroutine's handle. It runs on the GUI thread only: each step takes the next page of
// the build order, starts one detached worker for it and suspends; the owner resumes it
// (`resume_next`) once that worker has finished, so at most one worker per table runs. When the
// order is empty it waits (`done`) until `request_page` gives it new pages. The owner keeps it
// in a std::unique_ptr; destroying it (or `destroy`) never waits for a worker.
template <class F, class Page>
class TablePageCoro {
  public:
    using Order = std::function<std::queue<unsigned>(unsigned)>;

    struct promise_type {
        std::shared_ptr<TablePageConstructor<F, Page>> constructor;
        std::shared_ptr<std::queue<unsigned>> queue;
        Order order;
        kiv::gui::MOD mod;
        unsigned page = 0;
        unsigned focus = 0;
        bool done = false;
        // set by the worker of `page` when it has finished, built or failed
        std::shared_ptr<std::atomic<bool>> settled = std::make_shared<std::atomic<bool>>(true);

        promise_type(std::shared_ptr<TablePageConstructor<F, Page>> constructor,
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
    std::unique_ptr<Page> copy_page(unsigned p) const {
        kiv::assert::check_boolean(has_page(p), paged_model_header, 231);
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
template <class F, class Page>
struct TablePageAwaiter {
    unsigned page;

    bool await_ready() const noexcept { return false; }
    void await_suspend(
        std::coroutine_handle<typename TablePageCoro<F, Page>::promise_type> handle) {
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
    static void run_worker(const std::shared_ptr<TablePageConstructor<F, Page>>& constructor,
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
template <class F, class Page>
struct TablePageIdle {
    bool await_ready() const noexcept { return false; }
    void await_suspend(
        std::coroutine_handle<typename TablePageCoro<F, Page>::promise_type> handle) {
        handle.promise().done = true;
    }
    void await_resume() const noexcept {}
};

template <class F, class Page>
TablePageCoro<F, Page> table_page_coro(std::shared_ptr<TablePageConstructor<F, Page>> constructor,
                                       std::shared_ptr<std::queue<unsigned>> queue,
                                       [[maybe_unused]]
                                       typename TablePageCoro<F, Page>::Order order,
                                       [[maybe_unused]] kiv::gui::MOD mod,
                                       [[maybe_unused]] unsigned focus) {
    // the last three reach the promise through its constructor
    for (;;) {
        while (!queue->empty()) {
            const unsigned page = queue->front();
            queue->pop();
            if (constructor->has_page(page)) continue;
            co_await TablePageAwaiter<F, Page>{page};
        }
        co_await TablePageIdle<F, Page>{};
    }
}

}  // namespace kiv::web::callback::pplx
