#pragma once
// The paged model of a table: the fetched records, the named filters, the page counters, the
// build order and the pages built so far. What a page shows is made by the table that owns the
// model, through the page view builder it hands over; this layer never makes a view itself.
//
// How a table component uses it (PagedTableComponent does it for every table):
//   constructor: model = GetFormatDecorationTableCallback<F, Page>(mod, page builder, rows per
//                page); page = model.create_page_table(); the page bar from last_page(),
//                current_page() and page_specific_fc().
//   configure:   if (auto page = model.advance(coro, holder)) { show page; make a new bar }
//                attach the page always (it keeps showing while new pages build), and the bar
//                only while model.is_page_shown();
//                then fetch when due with fetch_format_task<F>(..., model.mark_stale_fc()).
//   filters:     the page hands model.insert_specific_fc() / delete_specific_fc() to its filter.
// `advance` is the per-frame step written out once (take up new rows or filters, let the page
// coroutine go on, ask for the requested page first, hand out the requested page once built);
// tables may also make the same calls themselves.
//
// Large lists: the fetched records are held once (Rows<F>, shared and immutable); without
// filters the model pages them in place, and a page builder copies only the records of the page
// it builds. Only pages near the requested one are built and kept (page_cache_pages of them);
// the page count and the bar cover the whole list.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <iostream>
#include <list>
#include <memory>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "assert/assert.hpp"
#include "gui/mod.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"
#include "web/callback/format/table_page_constructor.hpp"
#include "web/callback/format/table_page_coro.hpp"
#include "web/callback/format/table_paging.hpp"

namespace kiv::web::callback::pplx {

// A named filter: the key its input installs it under ("year:2024") and a transform that returns
// the records that pass, in their order.
template <class F>
using NamedFilter = std::pair<std::string, std::function<std::list<F>(std::list<F>)>>;

// The paged model of one table: the records, the named filters, the page counters and the
// build order. Copies share all of it (a filter input and the table act on one model).
// Everything runs on the GUI thread except `mark_stale`, which a fetch calls on the network
// thread. `Page` is what the owner's page view builder makes of one page.
template <class F, class Page>
class GetFormatDecorationTableCallback {
  public:
    GetFormatDecorationTableCallback(kiv::gui::MOD mod, PageViewBuilder<F, Page> make_page,
                                     unsigned rows)
        : mod(mod),
          make_page(std::move(make_page)),
          rows_per_page(rows),
          state(std::make_shared<State>()) {
        kiv::assert::check_boolean(rows != 0, paged_model_header, 311);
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

    // For the owner's page bar: asks for a page, which the owner shows once it is built.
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

    // The requested page, built here (tables call it once, over no records).
    std::unique_ptr<Page> create_page_table() {
        decorate();
        TablePageConstructor<F, Page> pages(make_page, state->decorated, rows_per_page);
        state->up_to_date = true;
        return make_page(pages.records_of(state->current_page));
    }

    // Starts building the pages of the current records and filters, the requested page first.
    std::unique_ptr<TablePageCoro<F, Page>> create_page_coro() {
        decorate();
        state->queue = std::make_shared<std::queue<unsigned>>(
            paging::nearest(create_queue_fc()(state->current_page), page_cache_pages));
        state->up_to_date = true;
        state->shown_page = -1;
        auto constructor = std::make_shared<TablePageConstructor<F, Page>>(
            make_page, state->decorated, rows_per_page);
        return std::make_unique<TablePageCoro<F, Page>>(table_page_coro<F, Page>(
            std::move(constructor), state->queue, create_queue_fc(), mod, state->current_page));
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

    // One frame of the owning table. Takes up new rows or filters (`holder`'s records, also when
    // another owner of a shared holder fetched them) once no worker runs, lets the coroutine go
    // on, asks for the requested page first, and returns a copy of the requested page in the
    // frame it is built (empty otherwise); the page is then marked shown. Until then the caller
    // keeps showing the page it has.
    std::unique_ptr<Page> advance(std::unique_ptr<TablePageCoro<F, Page>>& coro,
                                  const GetFormatCallback<F>& holder) {
        return advance(coro, holder, [](Rows<F> rows) { return rows; });
    }
    // The same, for a table that shows a part of the holder's records: `take` turns them into
    // the rows the pages are cut from, when they are taken up.
    template <class Take>
    std::unique_ptr<Page> advance(std::unique_ptr<TablePageCoro<F, Page>>& coro,
                                  const GetFormatCallback<F>& holder, Take&& take) {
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
    bool waits_for_worker(const std::unique_ptr<TablePageCoro<F, Page>>& coro,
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

    kiv::gui::MOD mod;
    PageViewBuilder<F, Page> make_page;
    unsigned rows_per_page;
    std::shared_ptr<State> state;
};

}  // namespace kiv::web::callback::pplx
