// The paged table model, its page builder and the page coroutine, driven the way a table's
// configure drives them, over a plain record type.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "gui/components/molecules/table_scroll_box/table_page_layout.hpp"
#include "gui_fakes.hpp"
#include "web/callback/format/fetch_when_due.hpp"
#include "web/callback/format/pplx_get_format_decoration_table_callback.hpp"

namespace {

using namespace kiv::web::callback::pplx;

struct Rec {
    unsigned n = 0;
    explicit Rec(unsigned n) : n(n) {}
};

// The model and its coroutine over the pages the paged tables show.
using Model = GetFormatDecorationTableCallback<Rec, TableScrollBoxComponent>;
using Coro = TablePageCoro<Rec, TableScrollBoxComponent>;

// A page layout of two columns whose rows come from `record`.
TablePageLayout<Rec> layout(kiv::gui::MOD mod, std::function<std::list<TdComponent>(Rec)> record) {
    return {mod, 776, 652, 29, 24, {100, 100}, [] { return std::list<TdComponent>{}; }, record};
}

std::list<Rec> recs(unsigned count) {
    std::list<Rec> list;
    for (unsigned i = 0; i < count; ++i) list.emplace_back(i);
    return list;
}

std::vector<unsigned> drain(std::queue<unsigned> q) {
    std::vector<unsigned> out;
    for (; !q.empty(); q.pop()) out.push_back(q.front());
    return out;
}

struct Fixture : ::testing::Test {
    kiv::test::Services services;
    Store& store = services.store;
    kiv::gui::MOD mod = services.mod;
    // a record for which the row generator fails
    unsigned poison = ~0u;

    Model model() {
        return Model(mod,
                     layout(mod,
                            [this](Rec r) {
                                if (r.n == poison) throw std::runtime_error("bad record");
                                return std::list<TdComponent>{};
                            }),
                     24);
    }
    // Holds the row generator of a model until opened (at the latest when the test ends),
    // counting the rows built. The workers share its state: one may still run after the test.
    class Gate {
      public:
        Gate() = default;
        Gate(const Gate&) = delete;
        Gate& operator=(const Gate&) = delete;
        ~Gate() { open(); }
        void open() {
            if (!std::exchange(is_open_, true)) state_->open.set_value();
        }
        unsigned rows() const { return state_->rows.load(); }
        std::function<std::list<TdComponent>(Rec)> row_generator() const {
            return [state = state_](Rec) {
                state->opened.wait();
                ++state->rows;
                return std::list<TdComponent>{};
            };
        }

      private:
        struct State {
            std::promise<void> open;
            std::shared_future<void> opened = open.get_future().share();
            std::atomic<unsigned> rows{0};
        };
        std::shared_ptr<State> state_ = std::make_shared<State>();
        bool is_open_ = false;
    };
    Model gated_model(const Gate& gate) {
        return Model(mod, layout(mod, gate.row_generator()), 24);
    }

    GetFormatCallback<Rec> holder_with(unsigned count) {
        GetFormatCallback<Rec> holder(mod, "journals");
        holder(recs(count));
        return holder;
    }

    // Runs frames until the requested page comes out; returns it (null after ~5 s).
    template <class Page>
    std::unique_ptr<Page> frames_until_shown(GetFormatDecorationTableCallback<Rec, Page>& m,
                                             std::unique_ptr<TablePageCoro<Rec, Page>>& coro,
                                             const GetFormatCallback<Rec>& holder) {
        for (int i = 0; i < 5000; ++i) {
            if (auto page = m.advance(coro, holder)) return page;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return nullptr;
    }
    // Runs frames until the coroutine has nothing left to build.
    void frames_until_done(Model& m, std::unique_ptr<Coro>& coro,
                           const GetFormatCallback<Rec>& holder) {
        for (int i = 0; i < 5000 && !(coro && coro->done() && !coro->is_building()); ++i) {
            m.advance(coro, holder);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

}  // namespace

TEST(Paging, BuildOrderAndLastPage) {
    struct Case {
        unsigned start, last;
        std::vector<unsigned> order;
    };
    for (const Case& c : {Case{2, 5, {2, 1, 3, 0, 4, 5}}, Case{0, 3, {0, 1, 2, 3}},
                          Case{4, 4, {4, 3, 2, 1, 0}}, Case{0, 0, {0}}})
        EXPECT_EQ(drain(paging::build_order(c.start, c.last)), c.order) << c.start << "/" << c.last;
    EXPECT_EQ(drain(paging::nearest(paging::build_order(50, 4166), 7)),
              (std::vector<unsigned>{50, 49, 51, 48, 52, 47, 53}));

    for (auto [count, last] : {std::pair{0u, 0u}, {1u, 0u}, {24u, 0u}, {25u, 1u}, {100000u, 4166u}})
        EXPECT_EQ(paging::last_page(count, 24), last) << count;
}

TEST_F(Fixture, RowsPerPageZeroIsRefused) {
    EXPECT_THROW(Model(mod, {}, 0), kiv::assert::Error);
}

TEST_F(Fixture, FiltersApplyInOrderResetThePageAndAreSharedByCopies) {
    auto m = model();
    auto holder = holder_with(100);
    std::unique_ptr<Coro> coro;
    m.mark_stale();
    frames_until_shown(m, coro, holder);
    m.page_specific_fc()(3);

    auto copy = m;  // a filter input holds a copy
    auto insert = copy.insert_specific_fc();
    auto even = [](std::list<Rec> l) {
        l.remove_if([](const Rec& r) { return r.n % 2; });
        return l;
    };
    auto below = [](std::list<Rec> l) {
        l.remove_if([](const Rec& r) { return r.n >= 60; });
        return l;
    };
    insert({"even:", even});
    insert({"below:", below});
    insert({"below:", below});
    EXPECT_FALSE(m.is_up_to_date());
    EXPECT_EQ(m.current_page(), 0u);

    ASSERT_NE(frames_until_shown(m, coro, holder), nullptr);
    ASSERT_EQ(m.decorated_rows()->size(), 30u);  // 0, 2, ..., 58
    EXPECT_EQ(m.decorated_rows()->back().n, 58u);
    EXPECT_EQ(m.last_page(), 1u);

    copy.delete_specific_fc()("below:");  // both of that name go
    frames_until_shown(m, coro, holder);
    EXPECT_EQ(m.decorated_rows()->size(), 50u);

    m.page_specific_fc()(1);
    copy.delete_specific_fc()("absent:");  // still a change: back to page 0, rebuilt
    EXPECT_FALSE(m.is_up_to_date());
    EXPECT_EQ(m.current_page(), 0u);

    m.clear_filters();
    frames_until_shown(m, coro, holder);
    EXPECT_EQ(m.decorated_rows()->size(), 100u);
    // without filters the fetched records are paged in place
    EXPECT_EQ(m.decorated_rows(), holder.get_rows());
}

TEST_F(Fixture, RequestedPageIsBuiltFirstThenItsNeighbours) {
    auto m = model();
    auto holder = holder_with(60);
    std::unique_ptr<Coro> coro;
    m.page_specific_fc()(1);
    m.mark_stale();

    testing::internal::CaptureStdout();
    auto shown = frames_until_shown(m, coro, holder);
    frames_until_done(m, coro, holder);
    const std::string out = testing::internal::GetCapturedStdout();

    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(m.is_page_shown());
    const auto p2 = out.find("page => 2"), p1 = out.find("page => 1"), p3 = out.find("page => 3");
    ASSERT_NE(p3, std::string::npos) << out;
    EXPECT_LT(p2, p1);
    EXPECT_LT(p1, p3);
    EXPECT_TRUE(coro->done());
    coro->resume_next();  // nothing left: no effect
    EXPECT_TRUE(coro->done());
    // handing a page out copies it: the cache keeps it
    EXPECT_NE(coro->copy_page(1), nullptr);
    EXPECT_TRUE(coro->has_page(1));
    EXPECT_THROW(coro->has_page(3), kiv::assert::Error);
}

// What the owner's page view builder is handed: each page's own records, in list order, and
// no records for the page made at construction.
TEST_F(Fixture, EachPageIsMadeFromItsOwnRecords) {
    struct NumbersPage {
        std::vector<unsigned> numbers;
    };
    using NumbersModel = GetFormatDecorationTableCallback<Rec, NumbersPage>;
    const PageViewBuilder<Rec, NumbersPage> make = [](std::list<Rec> records) {
        auto page = std::make_unique<NumbersPage>();
        for (const Rec& r : records) page->numbers.push_back(r.n);
        return page;
    };
    EXPECT_TRUE(NumbersModel(mod, make, 24).create_page_table()->numbers.empty());

    struct Case {
        unsigned count, page, first, size;
    };
    for (const Case& c : {Case{60, 0, 0, 24}, Case{60, 1, 24, 24}, Case{60, 2, 48, 12},
                          Case{25, 1, 24, 1}, Case{0, 0, 0, 0}}) {
        NumbersModel m(mod, make, 24);
        auto holder = holder_with(c.count);
        std::unique_ptr<TablePageCoro<Rec, NumbersPage>> coro;
        m.page_specific_fc()(c.page);
        m.mark_stale();
        auto shown = frames_until_shown(m, coro, holder);
        ASSERT_NE(shown, nullptr) << c.count << " records, page " << c.page;
        std::vector<unsigned> expected(c.size);
        std::iota(expected.begin(), expected.end(), c.first);
        EXPECT_EQ(shown->numbers, expected) << c.count << " records, page " << c.page;
    }
}

TEST_F(Fixture, CurrentPageIsClampedByANewList) {
    auto m = model();
    std::unique_ptr<Coro> coro;
    m.page_specific_fc()(5);
    m.mark_stale();
    auto holder = holder_with(50);
    ASSERT_NE(frames_until_shown(m, coro, holder), nullptr);
    EXPECT_EQ(m.current_page(), 2u);
    EXPECT_EQ(m.last_page(), 2u);
}

TEST_F(Fixture, OnlyPagesNearTheRequestedOneAreBuiltAndKept) {
    auto m = model();
    auto holder = holder_with(100000);
    std::unique_ptr<Coro> coro;
    m.mark_stale();
    ASSERT_NE(frames_until_shown(m, coro, holder), nullptr);
    EXPECT_EQ(m.last_page(), 4166u);
    frames_until_done(m, coro, holder);
    EXPECT_EQ(coro->built_pages(), page_cache_pages);

    m.page_specific_fc()(2000);
    ASSERT_NE(frames_until_shown(m, coro, holder), nullptr);
    frames_until_done(m, coro, holder);
    EXPECT_LE(coro->built_pages(), page_cache_pages + 1);
    constexpr unsigned radius = page_cache_pages / 2;
    EXPECT_TRUE(coro->has_page(2000 - radius));
    EXPECT_TRUE(coro->has_page(2000 + radius));
    EXPECT_FALSE(coro->has_page(2000 + radius + 1));
    EXPECT_FALSE(coro->has_page(0));

    // Stepping on: each neighbour is there at once, and the page beyond it is built while it
    // shows, so the next step finds its page ready too.
    for (unsigned page = 2001; page <= 2000 + 2 * radius + 2; ++page) {
        m.page_specific_fc()(page);
        EXPECT_NE(m.advance(coro, holder), nullptr) << page;
        frames_until_done(m, coro, holder);
        EXPECT_TRUE(coro->has_page(page + radius)) << page;
        EXPECT_FALSE(coro->has_page(page - radius - 1)) << page;
        EXPECT_LE(coro->built_pages(), page_cache_pages) << page;
    }
}

TEST_F(Fixture, AFailedPageIsReportedAndLaterPagesStillBuild) {
    auto m = model();
    poison = 30;  // on page 1
    auto holder = holder_with(60);
    std::unique_ptr<Coro> coro;
    m.mark_stale();
    testing::internal::CaptureStdout();
    frames_until_shown(m, coro, holder);
    frames_until_done(m, coro, holder);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("bad record"), std::string::npos);
    EXPECT_TRUE(coro->has_page(2));
    EXPECT_TRUE(coro->has_page(1));  // kept as an empty page, so it can be shown
    ASSERT_EQ(store.message_count(), 1u);
    EXPECT_NE(store.messages_snapshot().front().text.find("bad record"), std::string::npos);
}

TEST_F(Fixture, ANewListWaitsForThePageInProgressAndTheOldTableStays) {
    // page 0's worker is held at its first row, so the new list surely meets it building
    Gate gate;
    auto m = gated_model(gate);
    auto holder = holder_with(240);
    std::unique_ptr<Coro> coro;
    m.mark_stale();
    m.advance(coro, holder);
    auto* first = coro.get();
    ASSERT_TRUE(coro->is_building());
    holder(recs(30));
    m.mark_stale();
    EXPECT_EQ(m.advance(coro, holder), nullptr);
    EXPECT_EQ(coro.get(), first);  // kept until the worker is done
    gate.open();
    ASSERT_NE(frames_until_shown(m, coro, holder), nullptr);
    frames_until_done(m, coro, holder);
    EXPECT_EQ(m.last_page(), 1u);
    EXPECT_EQ(coro->last_page(), 1u);
}

TEST_F(Fixture, DroppingTheCoroutineWhileAPageBuildsIsSafe) {
    // Every worker is held at its first row while its coroutine is dropped: dropping must not
    // wait for it, and the worker must still build its whole page on its own share of the
    // builder.
    Gate gate;
    auto m = gated_model(gate);
    auto holder = holder_with(2400);
    constexpr unsigned rounds = 20;
    for (unsigned round = 0; round < rounds; ++round) {
        std::unique_ptr<Coro> coro;
        m.mark_stale();
        m.advance(coro, holder);
        ASSERT_TRUE(coro && coro->is_building()) << round;
        coro.reset();
        EXPECT_EQ(store.page_builders.running(), round + 1) << "a dropped worker ended early";
    }
    EXPECT_EQ(gate.rows(), 0u);
    gate.open();
    store.page_builders.wait_idle();
    EXPECT_EQ(gate.rows(), rounds * 24) << "each worker builds its page of 24 rows";
}

TEST_F(Fixture, ListHolderIsCurrentAfterAFetchUntilTheRevisionChanges) {
    GetFormatCallback<Rec> holder(mod, "account_items");
    EXPECT_FALSE(holder.is_current());
    auto copy = holder;
    copy(recs(3));
    EXPECT_TRUE(holder.is_current());
    EXPECT_EQ(holder.get_list().size(), 3u);
    EXPECT_EQ(holder.get_rows()->at(2).n, 2u);

    store.set_version("account_items", "other");
    EXPECT_FALSE(holder.is_current());
    copy(recs(0));
    EXPECT_TRUE(holder.is_current());

    testing::internal::CaptureStdout();
    holder.update_version();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(holder.is_current());
    EXPECT_EQ(out, "update_version\n" + holder.get_version() + "\n");

    GetFormatCallback<Rec> unknown(mod, "nothing");
    EXPECT_THROW(unknown.is_current(), kiv::assert::Error);
}

// The owners of one resource's list of the year hold one list: a fetch through any of them is
// the others' too. Another year, a plain holder, a list nobody holds any longer and a rebuilt
// tree (the store's reset) each start apart.
TEST_F(Fixture, SharedHoldersOfAKeyAndYearHoldOneList) {
    auto journal_page = GetFormatCallback<Rec>::shared(mod, "journals");
    auto subsidiary_book = GetFormatCallback<Rec>::shared(mod, "journals");
    EXPECT_TRUE(journal_page.shares_with(subsidiary_book));
    journal_page(recs(5));
    EXPECT_TRUE(subsidiary_book.is_current());
    EXPECT_EQ(subsidiary_book.get_rows(), journal_page.get_rows());
    EXPECT_EQ(subsidiary_book.generation(), 1u);

    EXPECT_FALSE(GetFormatCallback<Rec>::shared(mod, "account_items").shares_with(journal_page));
    EXPECT_FALSE(GetFormatCallback<Rec>(mod, "journals").shares_with(journal_page));
    const std::int32_t year = store.year.load();
    store.year = year - 1;
    EXPECT_FALSE(GetFormatCallback<Rec>::shared(mod, "journals").shares_with(journal_page));
    store.year = year;

    store.reset();
    EXPECT_FALSE(GetFormatCallback<Rec>::shared(mod, "journals").shares_with(journal_page));
    {
        auto held = GetFormatCallback<Rec>::shared(mod, "journals");
        held(recs(2));
        EXPECT_EQ(GetFormatCallback<Rec>::shared(mod, "journals").get_rows()->size(), 2u);
    }
    EXPECT_EQ(GetFormatCallback<Rec>::shared(mod, "journals").get_rows()->size(), 0u);
}

// A table takes up the list another owner of the shared holder fetched, without being marked
// stale by that fetch; a table that narrows takes its part of it.
TEST_F(Fixture, ATableTakesUpAListAnotherOwnerFetched) {
    auto mine = GetFormatCallback<Rec>::shared(mod, "journals");
    auto theirs = GetFormatCallback<Rec>::shared(mod, "journals");
    auto m = model();
    auto narrowing = model();
    std::unique_ptr<Coro> coro, narrowing_coro;
    theirs(recs(30));
    ASSERT_NE(frames_until_shown(m, coro, mine), nullptr);
    EXPECT_EQ(m.decorated_rows(), mine.get_rows()) << "taken up in place, not copied";
    EXPECT_EQ(m.last_page(), 1u);

    const auto even = [](Rows<Rec> rows) {
        auto kept = std::make_shared<std::vector<Rec>>();
        for (const Rec& r : *rows)
            if (r.n % 2 == 0) kept->push_back(r);
        return Rows<Rec>(std::move(kept));
    };
    for (int i = 0; i < 5000 && !narrowing.advance(narrowing_coro, mine, even); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(narrowing.decorated_rows()->size(), 15u);

    frames_until_done(m, coro, mine);
    theirs(recs(60));
    frames_until_shown(m, coro, mine);
    EXPECT_EQ(m.last_page(), 2u);
    for (int i = 0; i < 5000 && narrowing.decorated_rows()->size() != 30u; ++i) {
        narrowing.advance(narrowing_coro, mine, even);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(narrowing.decorated_rows()->size(), 30u);
}

// An owner's first fetch may go out at once; from its first post on, the request in flight and
// then the interval hold the next one back.
TEST(FetchThrottle, TheFirstFetchIsFreeThenTheIntervalHolds) {
    kiv::web::FetchThrottle throttle;
    EXPECT_TRUE(throttle.ready());
    Timer request = throttle.hold();
    EXPECT_FALSE(throttle.ready()) << "in flight";
    request.resume();  // the request ended
    EXPECT_FALSE(throttle.ready()) << "within the interval";
    kiv::web::FetchThrottle copy = throttle;
    EXPECT_FALSE(copy.ready()) << "copies share it";
    EXPECT_TRUE(kiv::web::FetchThrottle().ready());
}

TEST(PageBuilders, TheStoreWaitsForTheWorkersStillBuildingWithIt) {
    std::atomic<int> building{0};
    {
        kiv::test::Services services;
        Model m(services.mod,
                layout(services.mod,
                       [&](Rec) {
                           ++building;
                           std::this_thread::sleep_for(std::chrono::milliseconds(10));
                           --building;
                           return std::list<TdComponent>{};
                       }),
                24);
        GetFormatCallback<Rec> holder(services.mod, "journals");
        holder(recs(24));
        std::unique_ptr<Coro> coro;
        m.mark_stale();
        // a loaded machine may start the worker late
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (building == 0 && std::chrono::steady_clock::now() < deadline) {
            m.advance(coro, holder);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(services.store.page_builders.running(), 1u);
        coro.reset();
    }
    // the page of 24 rows was still being built when the services went
    EXPECT_EQ(building, 0);
}
