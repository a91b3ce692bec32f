// The batch-log channel: connection (the upgrade's query and cookies), keep-alive ping, frames
// to the installed handler, and a channel that goes down (refused, failed, unanswered, dropped,
// service restarted) and comes back by itself.
#include <arpa/inet.h>
#include <drogon/HttpAppFramework.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <streambuf>
#include <thread>
#include <vector>

#include "stderr_capture.hpp"
#include "utils/json.hpp"
#include "web/io_loop/batch_channel.hpp"
#include "web/request/request_task.hpp"
#include "web/request/send.hpp"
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

// What a retry's time may grow by beyond the schedule: a loaded machine, or a client or service
// stopped a while, runs a timer late. Never earlier: the service notes an attempt before it
// answers, and the client's pause starts only from that answer.
constexpr double stall_room = 3.0;
// What the least late of several retries may run late: each would have to be stalled that long.
constexpr double least_late_room = 1.0;

// Collects the channel's lines on std::cerr while it lives, each with what `probe` said at the
// moment the line was ended.
class LineWitness : public std::streambuf {
  public:
    explicit LineWitness(std::function<bool()> probe)
        : probe_(std::move(probe)), old_(std::cerr.rdbuf(this)) {}
    LineWitness(const LineWitness&) = delete;
    LineWitness& operator=(const LineWitness&) = delete;
    ~LineWitness() override { std::cerr.rdbuf(old_); }

    std::vector<std::pair<std::string, bool>> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool seen(const std::string& line) const {
        for (const auto& [text, probed] : lines())
            if (text == line) return true;
        return false;
    }

  protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) {
            const char one = static_cast<char>(c);
            xsputn(&one, 1);
        }
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        std::lock_guard lock(mutex_);
        for (std::streamsize i = 0; i < n; ++i) {
            if (s[i] != '\n') {
                open_.push_back(s[i]);
                continue;
            }
            if (open_.rfind("[IOLoop] WebSocket", 0) == 0) lines_.emplace_back(open_, probe_());
            open_.clear();
        }
        return n;
    }

  private:
    std::function<bool()> probe_;
    std::streambuf* old_;
    mutable std::mutex mutex_;
    std::string open_;
    std::vector<std::pair<std::string, bool>> lines_;
};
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
    }
    // the program runs on: the web layer still takes work
    std::promise<void> ran;
    web().io->post([&ran] {
        web().io->io_free();
        ran.set_value();
    });
    EXPECT_EQ(ran.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

// The channel itself, with short pauses and a client maker that counts the attempts.
TEST(WebSocket, RetriesThatFailTheSameWayWriteNoFurtherLine) {
    StderrCapture captured;
    Store store;
    store.set_batch(3, "");
    const std::string host = "ws://127.0.0.1:" + std::to_string(closed_port());
    auto made = std::make_shared<std::atomic<int>>(0);
    auto upgrade = drogon::HttpRequest::newHttpRequest();
    upgrade->setPath("/websockets");
    trantor::EventLoop* loop = drogon::app().getLoop();
    auto channel = std::make_shared<kiv::web::BatchChannel>(
        [made, host, loop] {
            ++*made;
            return drogon::WebSocketClient::newWebSocketClient(host, loop, false, true);
        },
        upgrade, &store, loop, kiv::web::BatchChannel::Timing{0.02, 0.05, 10.0});
    channel->start();
    // a client is made for an attempt only once the one before has failed and been logged (or
    // not): the fourth means three refused attempts are behind
    const bool retried = wait_until([&] { return made->load() >= 4; });
    std::promise<void> stopped;
    loop->runInLoop([&] {
        channel->stop();
        stopped.set_value();
    });
    stopped.get_future().wait();
    ASSERT_TRUE(retried) << made->load();
    EXPECT_EQ(count(captured.text(), "[IOLoop] WebSocket"), 1u) << captured.text();
    EXPECT_TRUE(captured.contains("[IOLoop] WebSocket connection failed: Network failure"));
    EXPECT_EQ(store.get_batch_status(), 1);
    EXPECT_FALSE(channel->connected());
}

// A thread that sees the channel change finds the change logged: each line is written while
// the channel still reports the state before it.
TEST(WebSocket, EachChangeIsLoggedBeforeTheChannelReportsIt) {
    ASSERT_TRUE(wait_until([] { return web().io->b_connected(); }));
    LineWitness witness([] { return web().io->b_connected(); });
    ASSERT_EQ(web().control->close_channels(), 1u);
    ASSERT_TRUE(wait_until(
        [&] {
            return web().io->b_connected() && witness.seen("[IOLoop] WebSocket connected again");
        },
        std::chrono::seconds(15)));
    const std::vector<std::pair<std::string, bool>> expected = {
        {"[IOLoop] WebSocket connection lost: closed", true},
        {"[IOLoop] WebSocket connected again", false}};
    EXPECT_EQ(witness.lines(), expected);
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
        std::chrono::seconds(40)))
        << captured.text();
    const Json::Value attempts = entries("ws-upgrade");
    ASSERT_EQ(attempts.size(), 4u);
    // A stall only lengthens a pause, so each pause is bounded below by its schedule outright:
    // that is where the doubling shows. A stall lengthens the one pause it falls in, so a ratio
    // of consecutive pauses moves either way with it, and a bound from above on each pause tight
    // enough to see a second or two added to every pause would fail with it. Such an addition
    // shows instead in the pause that kept closest to its schedule, late only when every retry
    // was stalled.
    const double expected[] = {1.0, 2.0, 4.0};
    double least_late = stall_room;
    for (int i = 0; i < 3; ++i) {
        const double late = seconds_between(attempts[i], attempts[i + 1]) - expected[i];
        EXPECT_GT(late, -0.2) << i;
        EXPECT_LT(late, stall_room) << i;
        least_late = std::min(least_late, late);
    }
    EXPECT_LT(least_late, least_late_room);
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
    // an unanswered handshake fails at its ten seconds, a dropped one at once: well before those
    for (const Case c : {Case{"hang", 9.9, 10.0 + stall_room}, Case{"drop", 0.0, stall_room}}) {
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
                               std::chrono::seconds(30)));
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
            std::chrono::seconds(15)))
            << captured.text();
    }
}

namespace {

// A service of the test's own on a free loopback port that keeps the head of each request as its
// bytes came (the stand-in's framework parses the cookie field into pairs, whatever joined them)
// and answers none: the connection is closed once the head is in.
class UpgradeHeadRecorder {
  public:
    UpgradeHeadRecorder() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no loopback listener");
        port_ = ntohs(address.sin_port);
        serving_ = std::thread([this] { serve(); });
    }
    UpgradeHeadRecorder(const UpgradeHeadRecorder&) = delete;
    UpgradeHeadRecorder& operator=(const UpgradeHeadRecorder&) = delete;
    ~UpgradeHeadRecorder() {
        // ends the accept the serving thread waits in
        ::shutdown(listener_, SHUT_RDWR);
        serving_.join();
        ::close(listener_);
    }

    std::uint16_t port() const { return port_; }
    std::vector<std::string> heads() const {
        std::lock_guard lock(mutex_);
        return heads_;
    }

  private:
    void serve() {
        for (;;) {
            const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                return;
            }
            // a client that sends no head does not hold the destructor for good
            timeval limit{5, 0};
            ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
            std::string head;
            char buffer[4096];
            while (head.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
                if (got <= 0) break;
                head.append(buffer, static_cast<std::size_t>(got));
            }
            ::close(connection);
            std::lock_guard lock(mutex_);
            heads_.push_back(std::move(head));
        }
    }

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::thread serving_;
    mutable std::mutex mutex_;
    std::vector<std::string> heads_;
};

// The values of a head's fields named "cookie", in any case.
std::vector<std::string> upgrade_cookie_fields(const std::string& head) {
    std::vector<std::string> values;
    for (std::size_t at = head.find("\r\n"); at != std::string::npos;) {
        const std::size_t start = at + 2;
        const std::size_t end = head.find("\r\n", start);
        if (end == std::string::npos) break;
        std::string name = head.substr(start, std::min(head.find(':', start), end) - start);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name == "cookie") {
            std::size_t value = head.find(':', start) + 1;
            while (value < end && head[value] == ' ') ++value;
            values.push_back(head.substr(value, end - value));
        }
        at = end;
    }
    return values;
}

std::vector<std::string> upgrade_cookie_pairs(const std::string& field) {
    std::vector<std::string> pairs;
    std::size_t start = 0;
    for (std::size_t at = field.find("; "); at != std::string::npos; at = field.find("; ", start)) {
        pairs.push_back(field.substr(start, at - start));
        start = at + 2;
    }
    pairs.push_back(field.substr(start));
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

}  // namespace

// The upgrade goes out through the framework's WebSocket client, not through the exchange that
// writes every other request: the cookies the data service's 200 answers left must still go as
// one field with the pairs joined by "; ", as every request sends them (the framework's own
// cookie field joins them with ";").
TEST(WebSocket, TheUpgradeCarriesTheKeptCookiesInOneFieldJoinedAsEveryRequestJoinsThem) {
    StderrCapture quiet;
    Store store;
    UpgradeHeadRecorder service;
    kiv::web::IOLoop probe;
    Json::Value next;
    next["cookies"]["session"] = "abc";
    next["cookies"]["theme"] = "dark";
    next["cookies"]["lang"] = "ja";
    web().control->next("/journals/json", next);
    Timer timer;
    timer.suspend();
    web().io->post(kiv::web::request_task(
        web().mod, timer,
        [request = probe.request,
         path = "/journals/json?year=" +
                std::to_string(web().store->year.load())]() -> drogon::Task<void> {
            co_await kiv::web::request::send(web().io->client, request, drogon::Get, path);
        }));
    ASSERT_TRUE(wait_for_end(timer));
    ASSERT_EQ(probe.request->cookies().size(), 3u) << quiet.text();

    probe.ws_client = probe.make_ws_client("ws://127.0.0.1", service.port());
    probe.b_connect(&store);
    ASSERT_TRUE(wait_until([&] { return !service.heads().empty(); }));
    const std::string head = service.heads().front();
    ASSERT_EQ(head.rfind("GET /websockets?websockets=batches HTTP/1.1\r\n", 0), 0u) << head;
    const std::vector<std::string> fields = upgrade_cookie_fields(head);
    ASSERT_EQ(fields.size(), 1u) << head;
    EXPECT_EQ(upgrade_cookie_pairs(fields[0]),
              (std::vector<std::string>{"lang=ja", "session=abc", "theme=dark"}))
        << fields[0];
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
    // (that refused retries while it is away write no line is the channel's own test above)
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
