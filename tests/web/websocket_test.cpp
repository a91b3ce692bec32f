// The batch-log channel: connection, keep-alive ping, frames to the installed handler, and a
// failed connection that the program survives.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "stderr_capture.hpp"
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

    const std::string frame = R"({"status": 3, "message": "集計中"})";
    ASSERT_EQ(web().control->push(frame), 1u);
    // the service's own ready frame of the connection may arrive as well
    EXPECT_TRUE(wait_until([&] {
        std::lock_guard lock(received->mutex);
        for (const auto& [text, type] : received->frames)
            if (type == drogon::WebSocketMessageType::Text && text == frame) return true;
        return false;
    }));
}

TEST(WebSocket, AFailedConnectionIsLoggedAndNotRetried) {
    StderrCapture captured;
    {
        kiv::web::IOLoop probe;
        probe.ws_client = probe.make_ws_client("ws://127.0.0.1", closed_port());
        probe.b_connect();
        const std::string line = "[IOLoop] WebSocket connection failed: Network failure";
        ASSERT_TRUE(wait_until([&] { return captured.contains(line); }));
        // the framework would try again after one second: nothing more arrives
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const std::string text = captured.text();
        EXPECT_EQ(text.find(line), text.rfind(line)) << text;
    }
    // the program runs on: the web layer still takes work
    std::promise<void> ran;
    web().io->post([&ran] {
        web().io->io_free();
        ran.set_value();
    });
    EXPECT_EQ(ran.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

}  // namespace kiv::test
