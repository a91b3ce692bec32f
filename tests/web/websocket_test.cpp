// The batch-log channel: connection, keep-alive ping, frames to the installed handler, and a
// channel that goes down (refused, failed, unanswered, dropped, service restarted) and comes
// back by itself.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "stderr_capture.hpp"
#include "utils/json.hpp"
#include "web_environment.hpp"

namespace kiv::test {

TEST(WebSocket, ConnectsWithTheChannelQueryAndPingsWithinElevenSeconds) {
    const Json::Value& connect = web().ws_connect;
    EXPECT_EQ(connect["path"].asString(), "/websockets");
    EXPECT_EQ(connect["query"].asString(), "websockets=batches");
    EXPECT_EQ(connect["headers"]["upgrade"].asString(), "websocket");
    EXPECT_TRUE(wait_until([] { return entries("ping").size() >= 1; }, std::chrono::seconds(12)));
    const Json::Value pings = entries("ping");
    ASSERT_FALSE(pings.empty());
    EXPECT_EQ(pings[0]["body"].asString(), "WebSocket Ping Polling Meesage.");
}

TEST(WebSocket, PushedFramesReachTheInstalledHandler) {
    struct Received {
        std::mutex mutex;
        std::vector<std::pair<std::string, drogon::WebSocketMessageType>> frames;
    };
    auto received = std::make_shared<Received>();
    EXPECT_FALSE(web().io->has_batch_handler());
    web().io->set_message_handler([received](std::string&& text, const drogon::WebSocketClientPtr&,
                                             const drogon::WebSocketMessageType& type) {
        std::lock_guard lock(received->mutex);
        received->frames.emplace_back(std::move(text), type);
    });
    EXPECT_TRUE(web().io->has_batch_handler());
    EXPECT_TRUE(web().io->has_message_handler());

    // the service greeted the connection before any handler existed: that frame is handed over
    // on install, or the status would read 'not connected' until the next batch run
    EXPECT_TRUE(wait_until([&] {
        std::lock_guard lock(received->mutex);
        for (const auto& [text, type] : received->frames) {
            if (!kiv::utils::is_json(text)) continue;
            const Json::Value value = kiv::utils::parse_json(text);
            if (value.isObject() && value["status"].asInt() == 7) return true;
        }
        return false;
    }));

    const std::string frame = R"({"status": 3, "message": "集計中"})";
    ASSERT_EQ(web().control->push(frame), 1u);
    EXPECT_TRUE(wait_until([&] {
        std::lock_guard lock(received->mutex);
        for (const auto& [text, type] : received->frames)
            if (type == drogon::WebSocketMessageType::Text && text == frame) return true;
        return false;
    }));
}

namespace {
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}
double seconds_between(const Json::Value& earlier, const Json::Value& later) {
    return (later["at"].asDouble() - earlier["at"].asDouble());
}
}  // namespace

TEST(WebSocket, AFailedConnectionIsLoggedOnceAndTheProgramRunsOn) {
    StderrCapture captured;
    {
        Store store;
        store.set_batch(3, "");
        kiv::web::IOLoop probe;
        probe.ws_client = probe.make_ws_client("ws://127.0.0.1", closed_port());
        probe.b_connect(&store);
        const std::string line = "[IOLoop] WebSocket connection failed: Network failure";
        ASSERT_TRUE(wait_until([&] { return captured.contains(line); }));
        EXPECT_EQ(store.get_batch_status(), 1);
        EXPECT_FALSE(probe.b_connected());
        // retries after 1 s and 2 s fail the same way: no change of state, no further line
        std::this_thread::sleep_for(std::chrono::milliseconds(3500));
        EXPECT_EQ(count(captured.text(), "[IOLoop] WebSocket"), 1u) << captured.text();
    }
    // the program runs on: the web layer still takes work
    std::promise<void> ran;
    web().io->post([&ran] {
        web().io->io_free();
        ran.set_value();
    });
    EXPECT_EQ(ran.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST(WebSocket, ARefusedUpgradeIsRetriedAfterPausesOfOneTwoAndFourSeconds) {
    web().control->clear_requests();
    for (int refused = 0; refused < 3; ++refused)
        web().control->next("/websockets", [] {
            Json::Value next;
            next["status"] = 503;
            return next;
        }());
    StderrCapture captured;
    Store store;
    kiv::web::IOLoop probe;
    probe.b_connect(&store);
    ASSERT_TRUE(wait_until(
        [&] {
            return probe.b_connected() && captured.contains("[IOLoop] WebSocket connected again");
        },
        std::chrono::seconds(20)))
        << captured.text();
    const Json::Value attempts = entries("ws-upgrade");
    ASSERT_EQ(attempts.size(), 4u);
    const double expected[] = {1.0, 2.0, 4.0};
    for (int i = 0; i < 3; ++i) {
        const double pause = seconds_between(attempts[i], attempts[i + 1]);
        EXPECT_GT(pause, expected[i] - 0.2) << i;
        EXPECT_LT(pause, expected[i] + 1.0) << i;
    }
    const std::string text = captured.text();
    EXPECT_EQ(count(text, "[IOLoop] WebSocket connection failed: "), 1u) << text;
    EXPECT_EQ(count(text, "[IOLoop] WebSocket connected again"), 1u) << text;
    EXPECT_EQ(count(text, "[IOLoop] WebSocket"), 2u) << text;
}

TEST(WebSocket, AnUnansweredOrDroppedUpgradeCountsAsFailed) {
    struct Case {
        const char* how;
        double earliest;  // seconds from the start to the failure line
        double latest;
    };
    for (const Case c : {Case{"hang", 9.5, 12.0}, Case{"drop", 0.0, 3.0}}) {
        SCOPED_TRACE(c.how);
        Json::Value next;
        next[c.how] = true;
        web().control->next("/websockets", next);
        StderrCapture captured;
        Store store;
        store.set_batch(7, "");
        const auto start = std::chrono::steady_clock::now();
        kiv::web::IOLoop probe;
        probe.b_connect(&store);
        ASSERT_TRUE(wait_until([&] { return captured.contains("connection failed"); },
                               std::chrono::seconds(15)));
        const std::chrono::duration<double> failed_after = std::chrono::steady_clock::now() - start;
        EXPECT_GT(failed_after.count(), c.earliest);
        EXPECT_LT(failed_after.count(), c.latest);
        EXPECT_EQ(store.get_batch_status(), 1);
        // the next attempt is answered: the channel is back by itself, and says so
        ASSERT_TRUE(wait_until(
            [&] {
                return probe.b_connected() &&
                       captured.contains("[IOLoop] WebSocket connected again");
            },
            std::chrono::seconds(5)))
            << captured.text();
    }
}

TEST(WebSocket, TheChannelComesBackByItselfAfterTheServiceRestarts) {
    StderrCapture captured;
    ASSERT_TRUE(wait_until([] { return web().io->b_connected(); }));
    web().store->set_batch(3, "集計中");
    web().standin.reset();  // the service ends: the open channel drops
    ASSERT_TRUE(wait_until([] { return !web().io->b_connected(); }));
    EXPECT_TRUE(wait_until([] { return web().store->get_batch_status() == 1; }));
    EXPECT_TRUE(
        wait_until([&] { return captured.contains("[IOLoop] WebSocket connection lost"); }));
    // a few refused retries while the service is away
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    web().standin = std::make_unique<StandinProcess>(KIV_STANDIN_PATH);
    ASSERT_TRUE(wait_until(
        [&] {
            return web().io->b_connected() &&
                   captured.contains("[IOLoop] WebSocket connected again");
        },
        std::chrono::seconds(20)))
        << captured.text() << web().control->requests().toStyledString();
    EXPECT_TRUE(wait_until([] { return entries("ws-connect").size() == 1; }));
    const std::string text = captured.text();
    EXPECT_EQ(count(text, "[IOLoop] WebSocket connection lost"), 1u) << text;
    EXPECT_EQ(count(text, "[IOLoop] WebSocket connected again"), 1u) << text;
    EXPECT_EQ(count(text, "[IOLoop] WebSocket"), 2u) << text;
    // frames flow again
    auto delivered = std::make_shared<std::atomic<bool>>(false);
    auto promised = std::make_shared<std::promise<std::string>>();
    auto received = promised->get_future();
    web().io->set_message_handler([promised, delivered](std::string&& text,
                                                        const drogon::WebSocketClientPtr&,
                                                        const drogon::WebSocketMessageType& type) {
        // the service's greeting of the new connection is handed over first
        if (type == drogon::WebSocketMessageType::Text && text != "back") return;
        if (!delivered->exchange(true)) promised->set_value(text);
    });
    ASSERT_EQ(web().control->push("back"), 1u);
    ASSERT_EQ(received.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(received.get(), "back");
}

}  // namespace kiv::test
