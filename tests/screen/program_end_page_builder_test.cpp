// The end of the program while a page builder is still building: the builder makes components
// that read the tree's index node and reach the drawers and the store, so the program's end
// waits for it before it destroys the tree, not only before the store goes.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <list>
#include <memory>
#include <queue>
#include <thread>
#include <vector>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/text/text_component.hpp"
#include "harness.hpp"
#include "store/store.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"
#include "web/callback/format/table_page_constructor.hpp"
#include "web/callback/format/table_page_coro.hpp"

using kiv::screen::Harness;
namespace pplx = kiv::web::callback::pplx;

namespace {

// How long the test holds the builder once the teardown has begun, when the tree stays (the
// teardown waits for the builder).
constexpr auto held_on = std::chrono::seconds(2);

// The page builder's work, held by the test.
struct BuildHold {
    std::promise<void> building;
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    // the index node of the tree the page is built for, and whether it was there at the build
    std::weak_ptr<kiv::gui::DOM> index;
    bool tree_there = false;
};

using Coro = pplx::TablePageCoro<int, TextComponent>;

// A table's page coroutine over one record, owned by the tree like a table's: its worker builds
// the one page with real components once the test lets it go.
ChildGenerator held_table(kiv::gui::MOD mod, const std::shared_ptr<BuildHold>& hold) {
    pplx::PageViewBuilder<int, TextComponent> make_page = [mod, hold](std::list<int>) {
        hold->building.set_value();
        hold->opened.wait();
        hold->tree_there = !hold->index.expired();
        return std::make_unique<TextComponent>(mod, false, "page", 18, 0, 0, 0);
    };
    auto constructor = std::make_shared<pplx::TablePageConstructor<int, TextComponent>>(
        make_page, pplx::make_rows(std::vector<int>{1}), 24);
    auto queue = std::make_shared<std::queue<unsigned>>();
    queue->push(0);
    auto coro = std::make_shared<Coro>(pplx::table_page_coro<int, TextComponent>(
        constructor, queue, [](unsigned) { return std::queue<unsigned>(); }, mod, 0));
    BoxComponent box(mod, 100, 100, kiv::gui::box::TOP_CENTER);
    return [box, coro]() mutable { return box(); };
}

}  // namespace

TEST(ProgramEnd, WaitsForAPageBuilderBeforeTheTreeGoes) {
    Harness h;
    auto hold = std::make_shared<BuildHold>();
    std::future<void> building = hold->building.get_future();
    h.set_root([hold](kiv::gui::MOD mod) { return held_table(mod, hold); });
    hold->index = h.store().index;
    ASSERT_FALSE(hold->index.expired());
    h.step();
    ASSERT_EQ(building.wait_for(std::chrono::seconds(30)), std::future_status::ready);

    // The gate opens once the tree is gone, or after `held_on` while it stays (the teardown
    // waits for the builder): a teardown that does not wait destroys the tree under the builder.
    std::thread opener([hold, index = hold->index] {
        const auto end = std::chrono::steady_clock::now() + held_on;
        while (!index.expired() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        hold->gate.set_value();
    });
    h.program().teardown();
    opener.join();
    EXPECT_TRUE(hold->tree_there);
}
