#pragma once
// The list holder of one resource, and the request that fills it.
//
// How a table (or a picker) uses it: it owns one GetFormatCallback<F> for its resource key
// ("account_items", "journals", ...), asks `is_current()` in `configure`, and when the answer is
// no (and its throttle and the busy flag allow) posts `fetch_format_task<F>(...)`. The task GETs
// the list on the network thread, stores it here together with the store's revision of the key
// as the fetch found it when it started, and runs the owner's follow-up (a table marks its paged
// model stale). The table then takes the records with `get_rows()` (shared, never copied) and hands
// them to its paged model.
//
// Copies share everything (mutex, records, version), so a copy of a component sees what any
// copy fetched, and a fetch task that holds a copy stays safe after the component is gone (the
// whole tree is rebuilt when the fiscal year changes while a request is in flight). Owners of a
// list of the fiscal year take `shared(mod, key)`: every owner of that key and year in the tree
// then holds the same list, so one fetch (and one copy of the records) serves the journal page,
// the subsidiary book and the pickers alike.
//
// The records are held once, immutable, in a vector behind a shared pointer: storing a new list
// replaces the pointer, so a reader keeps the list it took for as long as it needs it.
#include <drogon/HttpClient.h>
#include <drogon/HttpRequest.h>
#include <drogon/utils/coroutine.h>
#include <malloc.h>

#include <cstdint>
#include <iostream>
#include <iterator>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assert/assert.hpp"
#include "chrono/timer.hpp"
#include "gui/mod.hpp"
#include "store/store.hpp"
#include "utils/uuid.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/read_answer.hpp"
#include "web/request/request_task.hpp"
#include "web/request/send.hpp"

namespace kiv::web::callback::pplx {

// A fetched list: shared by the holder, the paged model and the page builders; never changed.
template <class F>
using Rows = std::shared_ptr<const std::vector<F>>;

template <class F>
Rows<F> make_rows(std::vector<F> records) {
    return std::make_shared<const std::vector<F>>(std::move(records));
}

template <class F>
Rows<F> make_rows(std::list<F> records) {
    auto rows = std::make_shared<std::vector<F>>();
    rows->reserve(records.size());
    std::move(records.begin(), records.end(), std::back_inserter(*rows));
    return rows;
}

template <class F>
class GetFormatCallback {
  public:
    // A holder of its own, shared only with its copies.
    GetFormatCallback(kiv::gui::MOD mod, std::string key)
        : mod(mod), state(std::make_shared<State>()), key(std::move(key)) {}

    // The holder of the key's list of the store's fiscal year that every owner in the tree
    // shares: the first owner makes it, later ones get the same list, revision and mutex. A
    // fetch by any of them serves all.
    static GetFormatCallback shared(kiv::gui::MOD mod, std::string key) {
        GetFormatCallback holder(mod, std::move(key));
        holder.state = mod.store->lists.find_or_make<State>(holder.key, mod.store->year.load(),
                                                            [&holder] { return holder.state; });
        return holder;
    }

    GetFormatCallback(const GetFormatCallback&) = default;
    GetFormatCallback& operator=(const GetFormatCallback&) = default;

    // Network thread: stores the fetched records and the store's revision of the key.
    void operator()(std::list<F> records) { store(make_rows(std::move(records))); }
    void store(Rows<F> rows) { store(std::move(rows), mod.store->version(key)); }
    // Stores the records as of `revision`: a fetch passes the revision it started from, so a
    // write that renewed the key while the answer was on its way leaves the list stale, and the
    // owner fetches again.
    void store(Rows<F> rows, std::string revision) {
        std::scoped_lock lock(state->mtx);
        check_key();
        state->version = std::move(revision);
        state->list = std::move(rows);
        ++state->generation;
    }

    // True once a fetch has stored the revision that the store still holds for the key.
    bool is_current() const {
        std::scoped_lock lock(state->mtx);
        check_key();
        return state->version == mod.store->version(key);
    }

    // The records, shared: the cheap way for a table to take them.
    Rows<F> get_rows() const {
        std::scoped_lock lock(state->mtx);
        return state->list;
    }
    // The records and the count of stores that put them here, read together.
    std::pair<Rows<F>, std::uint64_t> get_rows_and_generation() const {
        std::scoped_lock lock(state->mtx);
        return {state->list, state->generation};
    }
    // A copy of the records, for owners that change what they get.
    std::list<F> get_list() const {
        const Rows<F> rows = get_rows();
        return std::list<F>(rows->begin(), rows->end());
    }
    std::string get_version() const {
        std::scoped_lock lock(state->mtx);
        return state->version;
    }
    // Grows by one with every stored list: an owner that took the records at one generation
    // knows a later store, whoever fetched it.
    std::uint64_t generation() const {
        std::scoped_lock lock(state->mtx);
        return state->generation;
    }
    // Forgets the stored revision, so the owner fetches again.
    void update_version() {
        std::scoped_lock lock(state->mtx);
        state->version = kiv::Uuid().str();
        std::cout << "update_version" << std::endl << state->version << std::endl;
    }

    const std::string& get_key() const { return key; }
    // Both handles read the same list.
    bool shares_with(const GetFormatCallback& other) const { return state == other.state; }

  private:
    struct State {
        std::mutex mtx;
        Rows<F> list = std::make_shared<const std::vector<F>>();
        std::string version = kiv::Uuid().str();
        std::uint64_t generation = 0;
    };

    void check_key() const {
        if (!mod.store->has_version(key))
            kiv::assert::fail(
                kiv::assert::with_location("include/web/callback/format/pplx_get_format_callback",
                                           __LINE__, "[CONTAINS] KEY NOT FOUND "));
    }

    kiv::gui::MOD mod;
    std::shared_ptr<State> state;
    std::string key;
};

}  // namespace kiv::web::callback::pplx

namespace kiv::web {

// GETs `path` (which carries its query) from the data service with the headers and cookies of
// the service's shared request, as an exchange of its own whose answer is bounded by `limits` and
// whose body is held once, at its announced length (request::get_from_data_service): a year's
// list is tens of megabytes, which the framework's client would grow by doubling, holding the old
// buffer and the new one while it copies. Returns one F per element of the answer's array, in
// array order. A status other than 200 is thrown as drogon::HttpStatusCode; a record that F
// rejects, a body that is not a JSON array and a failed exchange pass through as their own
// exceptions.
template <class F>
drogon::Task<std::vector<F>> fetch_format_rows(std::shared_ptr<drogon::HttpRequest> request,
                                               std::string path,
                                               request::AnswerReader::Limits limits) {
    auto exchange = request::get_from_data_service(std::move(request), std::move(path), limits);
    drogon::HttpResponsePtr response = co_await exchange;
    co_return co_await request::read_answer<F>(std::move(response));
}

// The same records as a list, for callers that take one (the holder's `operator()`).
template <class F>
drogon::Task<std::list<F>> fetch_format_list(std::shared_ptr<drogon::HttpRequest> request,
                                             std::string path,
                                             request::AnswerReader::Limits limits = {}) {
    auto fetch = fetch_format_rows<F>(std::move(request), std::move(path), limits);
    std::vector<F> records = co_await fetch;
    co_return std::list<F>(std::make_move_iterator(records.begin()),
                           std::make_move_iterator(records.end()));
}

// Lists from this many records on hand the pages of their reading back to the system.
inline constexpr std::size_t large_list = 10000;

// The work an owner posts to refresh its holder: fetches `path`, stores the list in `holder`,
// runs `follow_up` (both on the network thread, only after a successful fetch). Whatever the
// outcome, the busy flag is cleared and `timer` (the owner's throttle, suspended by the owner
// before posting) resumed; a failure leaves the holder as it was and becomes one message, an
// answer that cannot be read too.
template <class F>
std::function<void()> fetch_format_task(kiv::gui::MOD mod, Timer timer,
                                        callback::pplx::GetFormatCallback<F> holder,
                                        std::string path, std::function<void()> follow_up = {}) {
    auto body = [mod, holder, path, follow_up,
                 limits = mod.io_loop->answer_limits]() -> drogon::Task<void> {
        // taken before the request goes out: the answer is the data of this revision or later
        std::string started_from = mod.store->version(holder.get_key());
        auto fetch = fetch_format_rows<F>(mod.io_loop->request, path, limits);
        auto rows = callback::pplx::make_rows(co_await fetch);
        const bool large = rows->size() >= large_list;
        auto target = holder;
        target.store(std::move(rows), std::move(started_from));
        // The answer's body and the reading's buffers are gone by now, but the allocator keeps
        // their pages (in the arenas of the threads that read the pieces): tens of megabytes
        // after a year's journal, resident for as long as the program runs.
        if (large) ::malloc_trim(0);
        if (follow_up) follow_up();
    };
    RequestOptions options;
    options.answer_is_read = true;
    return request_task(mod, std::optional<Timer>(timer), std::move(body), {}, options);
}

}  // namespace kiv::web
