#include "web/io_loop/io_loop.hpp"

#include <drogon/HttpAppFramework.h>
#include <drogon/HttpResponse.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <thread>
#include <utility>

#include "config/data_service.hpp"
#include "utils/json.hpp"
#include "web/io_loop/batch_channel.hpp"
#include "web/io_loop/set_cookies.hpp"
#include "web/request/off_loop.hpp"
#include "web/request/pending_sends.hpp"

namespace {

// Hands a batch-log frame to the installed handler on the network thread: what the handler
// throws is written to standard error, and the network loop runs on.
void hand_over(const kiv::web::IOLoop::MessageHandler& handler, std::string&& message,
               const drogon::WebSocketClientPtr& channel,
               const drogon::WebSocketMessageType& type) noexcept {
    try {
        handler(std::move(message), channel, type);
    } catch (const std::exception& error) {
        std::cerr << "[IOLoop] batch-log frame not handled: " << error.what() << std::endl;
    } catch (...) {
        std::cerr << "[IOLoop] batch-log frame not handled" << std::endl;
    }
}

// How long the destructor waits for the network thread before it says so and waits on.
constexpr auto network_end_wait = std::chrono::seconds(5);

// The framework's event loop can run once per process.
std::atomic<bool> network_started{false};

// How often the network thread looks again, at its end, for answers still being read.
constexpr auto reader_poll = std::chrono::milliseconds(5);

// Network thread, at the end: ends the requests still waiting and, once no answer is being read
// off the loop any more, quits the loop. A reader hands its records back on this loop, and what
// it resumes may send once more: each round ends what came since the last, until a round finds
// nothing left.
void end_network() {
    const std::size_t ended = kiv::web::request::end_pending_sends();
    if (ended > 0 || kiv::web::off_loop_readers().running() > 0) {
        drogon::app().getLoop()->runAfter(reader_poll, end_network);
        return;
    }
    drogon::app().quit();
}

// The framework creates its upload folders when its loop starts. A client takes no uploads:
// they go to a scratch folder outside the working directory, removed once the loop runs.
std::filesystem::path scratch_folder() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    return base / ("kiv-network-" + std::to_string(::getpid()));
}

// The logger's output and flush functions are function-local statics of its protected
// accessors; the indexed channels' lists are made only by a line written to a channel, which
// nothing here does.
struct LoggerFunctions : trantor::Logger {
    static void make() {
        outputFunc_();
        flushFunc_();
    }
};

}  // namespace

namespace kiv::web {

void prepare_network() {
    drogon::app().getLoop();
    LoggerFunctions::make();
}

IOLoop::IOLoop() {
    busy = std::make_shared<std::atomic<bool>>(false);
    batch_busy = std::make_unique<std::map<std::string, bool>>();
    client =
        make_http_client(kiv::config::data_service::http_base, kiv::config::data_service::port);
    request = make_json_request();
    ws_client = make_ws_client(kiv::config::data_service::ws_base, kiv::config::data_service::port);
    ws_request = drogon::HttpRequest::newHttpRequest();
    batch_request = drogon::HttpRequest::newHttpJsonRequest(Json::Value());
    forward_messages();
}

IOLoop::~IOLoop() {
    stop();
}

void IOLoop::stop() {
    // before anything that waits for the network thread, which waits for every export's writer
    ending_.request_stop();
    if (network_id_ == std::this_thread::get_id()) return;
    // a second caller (the exit hook on another thread while the teardown stops) returns once the
    // first has ended the thread
    std::lock_guard lock(stop_mutex_);
    if (stopped_) return;
    stopped_ = true;
    // On the network thread: the channel stops retrying and closes, and requests still waiting
    // resume with an error, so their frames and the clients they hold are freed.
    auto end_work = [channel = channel_, owner = network_.joinable()] {
        if (channel) channel->stop();
        if (owner) end_network();
    };
    if (!network_.joinable()) {
        // a second loop object of the process: only its own channel ends, and before its
        // store may go
        if (channel_ && network_started.load()) {
            auto ended = std::make_shared<std::promise<void>>();
            std::future<void> done = ended->get_future();
            drogon::app().getLoop()->runInLoop([end_work, ended] {
                end_work();
                ended->set_value();
            });
            if (done.wait_for(network_end_wait) != std::future_status::ready)
                std::cerr << "[IOLoop] batch-log channel did not end" << std::endl;
        }
        return;
    }
    drogon::app().getLoop()->runInLoop(end_work);
    if (network_ended_.wait_for(network_end_wait) != std::future_status::ready)
        std::cerr << "[IOLoop] network thread did not end" << std::endl;
    // Joined however long it takes: the thread runs the framework's loop, a static that exit
    // destroys, and its work reaches objects destroyed after this one (the store).
    network_.join();
}

std::shared_ptr<drogon::HttpClient> IOLoop::make_http_client(std::string base, std::uint16_t port) {
    http_host = base + ":" + std::to_string(port);
    return drogon::HttpClient::newHttpClient(http_host, drogon::app().getLoop(), false, true);
}

std::shared_ptr<drogon::HttpRequest> IOLoop::make_json_request() {
    request_body = Json::Value();
    return drogon::HttpRequest::newHttpJsonRequest(request_body);
}

std::shared_ptr<drogon::WebSocketClient> IOLoop::make_ws_client(std::string base,
                                                                std::uint16_t port) {
    ws_host = base + ":" + std::to_string(port);
    return drogon::WebSocketClient::newWebSocketClient(ws_host, drogon::app().getLoop(), false,
                                                       true);
}

void IOLoop::start() {
    if (network_started.exchange(true)) return;
    auto& app = drogon::app();
    // the GUI decides how the program ends: no SIGINT/SIGTERM handlers of the framework's own
    app.disableSigtermHandling();
    const std::filesystem::path scratch = scratch_folder();
    app.setUploadPath(scratch.string());
    // created here, on this thread, if nothing has made it yet: work queued from the network
    // thread below is then held until the loop runs there
    trantor::EventLoop* loop = app.getLoop();

    auto ready = std::make_shared<std::promise<void>>();
    std::future<void> running = ready->get_future();
    std::promise<void> ended;
    network_ended_ = ended.get_future();
    network_ = std::thread([loop, ready, ended = std::move(ended)]() mutable {
        loop->queueInLoop([ready] { ready->set_value(); });
        try {
            drogon::app().run();
        } catch (const std::exception& error) {
            std::cerr << "[IOLoop] network loop failed: " << error.what() << std::endl;
        }
        ended.set_value();
    });
    network_id_ = network_.get_id();
    // app().isRunning() turns true before the loop takes work: wait for the queued marker
    while (running.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        if (network_ended_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) break;
    }
    std::error_code error;
    std::filesystem::remove_all(scratch, error);
}

void IOLoop::b_connect(Store* store) {
    ws_request->setMethod(drogon::Get);
    ws_request->setPath("/websockets");
    ws_request->setParameter("websockets", "batches");
    if (channel_) return;
    // The first attempt uses ws_client; every later one a new client for the same address,
    // forwarding to the same installed handler. The upgrade goes to the data service too, so
    // it carries the cookies its 200 answers gave until the moment of each attempt.
    auto make_client = [first = ws_client, host = ws_host, slot = handler_slot_,
                        upgrade = ws_request, data = request]() mutable {
        // one header joined as every request joins it: the framework's own would join with ";"
        if (const std::string line = cookie_header(*data); line.empty())
            upgrade->removeHeader("cookie");
        else
            upgrade->addHeader("cookie", line);
        if (first) return std::exchange(first, nullptr);
        auto client =
            drogon::WebSocketClient::newWebSocketClient(host, drogon::app().getLoop(), false, true);
        forward_messages_to(client, slot);
        return client;
    };
    channel_ = std::make_shared<BatchChannel>(std::move(make_client), ws_request, store,
                                              drogon::app().getLoop(), BatchChannel::Timing{});
    channel_->start();
}

bool IOLoop::b_connected() const {
    return channel_ && channel_->connected();
}

void IOLoop::post(std::function<void()>&& work) {
    if (busy->exchange(true)) return;
    if (!network_started.load()) {
        // before start the framework would run the work right here, on the GUI thread
        busy->store(false);
        std::cerr << "[IOLoop] post before start: dropped" << std::endl;
        return;
    }
    drogon::app().getLoop()->queueInLoop(std::move(work));
}

void IOLoop::post_unchecked(std::function<void()>&& work) {
    drogon::app().getLoop()->queueInLoop(std::move(work));
}

void IOLoop::quit() {
    drogon::app().quit();
}

void IOLoop::add_listener(std::string address, std::uint16_t port) {
    drogon::app().addListener(address, port);
}

void IOLoop::set_log_level(trantor::Logger::LogLevel level) {
    drogon::app().setLogLevel(level);
}

void IOLoop::set_log_path(std::string folder) {
    drogon::app().setLogPath(folder, "", 100000000, 0, false);
}

void IOLoop::forward_messages() {
    forward_messages_to(ws_client, handler_slot_);
}

void IOLoop::forward_messages_to(const drogon::WebSocketClientPtr& client,
                                 const std::shared_ptr<HandlerSlot>& slot) {
    // One handler stays installed on the client for good; replacing what it forwards to is
    // guarded, so a GUI-thread install never races a message being handled.
    client->setMessageHandler([slot](std::string&& message,
                                     const drogon::WebSocketClientPtr& channel,
                                     const drogon::WebSocketMessageType& type) {
        MessageHandler handler;
        {
            std::lock_guard lock(slot->mutex);
            handler = slot->handler;
            if (!handler && type == drogon::WebSocketMessageType::Text)
                slot->waiting_text = std::move(message);
        }
        if (handler) hand_over(handler, std::move(message), channel, type);
    });
}

void IOLoop::set_message_handler(MessageHandler handler) {
    bool waiting = false;
    {
        std::lock_guard lock(handler_slot_->mutex);
        handler_slot_->handler = std::move(handler);
        waiting = handler_slot_->waiting_text.has_value();
    }
    message_handler_set = true;
    if (!waiting || !network_started.load()) return;
    // Handed over on the network thread, where every other frame reaches the handler.
    post_unchecked([slot = handler_slot_] {
        MessageHandler handler;
        std::optional<std::string> text;
        {
            std::lock_guard lock(slot->mutex);
            handler = slot->handler;
            text = std::exchange(slot->waiting_text, std::nullopt);
        }
        if (handler && text)
            hand_over(handler, std::move(*text), nullptr, drogon::WebSocketMessageType::Text);
    });
}

void IOLoop::b_message() {
    set_message_handler([](std::string&& message, const drogon::WebSocketClientPtr&,
                           const drogon::WebSocketMessageType&) { LOG_INFO << message; });
}

void IOLoop::registerBatchHandler(std::string path, std::function<void()>&& work, std::string) {
    drogon::app().registerHandler(
        path,
        [this, work = std::move(work), path](
            const drogon::HttpRequestPtr& incoming,
            std::function<void(const drogon::HttpResponsePtr&)>&& respond) {
            LOG_INFO << "kiv::web::IOLoop::registerBatchHandler: " << path;
            const std::string body(incoming->body());
            auto answer = [&respond](drogon::HttpStatusCode status) {
                auto response = drogon::HttpResponse::newHttpResponse();
                response->setStatusCode(status);
                respond(response);
            };
            if (!kiv::utils::is_json(body)) {
                LOG_INFO << "request not json body";
                answer(drogon::k400BadRequest);
                return;
            }
            std::optional<kiv::format::BatchArgs> args;
            try {
                args.emplace(kiv::utils::parse_json(body));
            } catch (const std::exception& error) {
                std::cerr << error.what() << std::endl;
                answer(drogon::k400BadRequest);
                return;
            }
            if (b_busy(path)) {
                answer(drogon::k102Processing);
                return;
            }
            {
                std::lock_guard lock(batch_mutex_);
                (*batch_busy)[path] = true;
                batch_args.insert_or_assign(path, std::move(*args));
                batch_requests[path] = incoming;
                incoming->addCookie("registerBatchHandler", path);
            }
            drogon::app().getLoop()->queueInLoop(std::function<void()>(work));
            answer(drogon::k200OK);
        },
        {}, "");
}

bool IOLoop::b_busy(std::string path) {
    bool taken = false;
    {
        std::lock_guard lock(batch_mutex_);
        auto found = batch_busy->find(path);
        if (found == batch_busy->end()) return false;
        taken = found->second;
    }
    if (taken) LOG_INFO << "IOLoop::b_busy(" << path << ") -> true";
    return taken;
}

void IOLoop::b_free(std::string path) {
    std::lock_guard lock(batch_mutex_);
    auto found = batch_busy->find(path);
    if (found != batch_busy->end()) found->second = false;
}

}  // namespace kiv::web
