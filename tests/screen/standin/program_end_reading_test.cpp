// The end of the program while an answer is still being read off the network loop: the reader
// hands the records back on the loop, and the program's end waits for that before the loop and
// the store go, instead of leaving a detached reader to queue its resume on a loop that has
// ended (or, once main has returned, on one that exit is destroying).
#include <gtest/gtest.h>
#include <json/value.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "harness.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/read_answer.hpp"
#include "web/request/request_task.hpp"
#include "web/request/send.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;

namespace {

// How long the test holds the reader once the teardown has begun, when the teardown does not
// return before it lets go (it waits for the reader).
constexpr auto held_on = std::chrono::seconds(2);

// The reading of the answer, held by the test: the first record built waits for the gate.
struct ReadHold {
    std::promise<void> reading;
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<bool> first{true};
};
// Never released: a reader the program's end left running may still reach it.
std::shared_ptr<ReadHold> read_hold;

// One element of the answer; building the first one holds the reader.
struct HeldRecord {
    explicit HeldRecord(const Json::Value&) {
        const std::shared_ptr<ReadHold> hold = read_hold;
        if (!hold || !hold->first.exchange(false)) return;
        hold->reading.set_value();
        hold->opened.wait();
    }
};

}  // namespace

TEST(ProgramEnd, WaitsForAnAnswerStillBeingReadToBeHandedBack) {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    h.step(2);
    const kiv::gui::MOD mod = h.mod();
    // the start page's own fetch ends first: one request at a time
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return !mod.io_loop->io_busy(); }, 500));

    read_hold = std::make_shared<ReadHold>();
    std::future<void> reading = read_hold->reading.get_future();
    auto handed_back = std::make_shared<std::atomic<bool>>(false);
    const std::string path = "/journals/json?year=" + std::to_string(mod.store->year.load());
    mod.io_loop->post(
        kiv::web::request_task(mod, std::nullopt, [mod, path, handed_back]() -> drogon::Task<void> {
            const drogon::HttpResponsePtr response = co_await kiv::web::request::send(
                mod.io_loop->client, mod.io_loop->request, drogon::Get, path);
            const auto records = co_await kiv::web::request::read_answer<HeldRecord>(response);
            if (!records.empty()) handed_back->store(true);
        }));
    ASSERT_EQ(reading.wait_for(std::chrono::seconds(30)), std::future_status::ready);

    // The gate opens once the teardown has returned, or after `held_on` when it waits for the
    // reader: a teardown that leaves the reader behind returns while it is still held.
    std::promise<void> returned;
    std::thread opener([hold = read_hold, done = returned.get_future()]() mutable {
        done.wait_for(held_on);
        hold->gate.set_value();
    });
    h.program().teardown();
    const bool handed_back_before_the_end = handed_back->load();
    returned.set_value();
    opener.join();
    EXPECT_TRUE(handed_back_before_the_end);
}
