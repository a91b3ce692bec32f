#pragma once
// The web layer's state: the HTTP client and request objects of the data service (every request
// goes out as an exchange on a connection of its own, request/exchange.hpp), the bounds of the
// answers it reads, the WebSocket client of the batch log, the busy flag that lets one piece of
// network work run at a time, and the network thread that runs the HTTP framework's event loop.
//
// GUI thread: construction, start, b_connect, post, io_busy, set_message_handler.
// Network thread: every posted piece of work, io_free, every WebSocket callback.
#include <drogon/HttpClient.h>
#include <drogon/HttpRequest.h>
#include <drogon/WebSocketClient.h>
#include <json/value.h>
#include <trantor/utils/Logger.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "format/batch/batchargs.hpp"
#include "web/request/answer_reader.hpp"

struct Store;

namespace kiv::web {

class BatchChannel;

// Makes the network framework's process-wide state that the network thread and the readers use
// now: the application and its loop, and the logger's output and flush functions (made at its
// first line, on whichever thread writes it). Exit destroys statics in the reverse order of their
// making; a program that ends those threads from an exit hook calls this before it registers the
// hook, so that this state is destroyed after the hook has run.
void prepare_network();

class IOLoop {
  public:
    using MessageHandler = std::function<void(std::string&&, const drogon::WebSocketClientPtr&,
                                              const drogon::WebSocketMessageType&)>;

    // Builds the clients and request objects of the data service; sends nothing, starts no
    // thread.
    IOLoop();
    // stop(), then lets go of the clients.
    ~IOLoop();
    // Asks every export waiting for its folder's lock to give up (ending), so that none holds up
    // what follows; then ends the batch-log channel and, on the network thread, every request
    // still waiting for an answer (its coroutine resumes with an error and runs its end steps)
    // and, when this object started the network thread, waits there for every answer still being
    // read off the loop (request/off_loop.hpp) to be handed back, ending the requests those
    // hand-backs send in turn; then quits the loop, waits for the thread to end and joins it,
    // however long the work it runs takes, so that no posted work and no reader runs once the
    // objects it reaches (this loop, the store, the framework's loop) are gone. A thread still
    // running after 5 s is reported on standard error. Once is enough: a later call returns at
    // once, or, while the first runs on another thread, once it has returned. Called on the
    // network thread itself (an exit() there) it ends nothing but the exports' waits.
    void stop();
    IOLoop(const IOLoop&) = delete;
    IOLoop& operator=(const IOLoop&) = delete;

    // A new HTTP client for base + ":" + port on the framework's loop; records the address in
    // http_host. make_client is the same operation.
    std::shared_ptr<drogon::HttpClient> make_http_client(std::string base, std::uint16_t port);
    std::shared_ptr<drogon::HttpClient> make_client(std::string base, std::uint16_t port) {
        return make_http_client(std::move(base), port);
    }
    // A new JSON request: GET, HTTP/1.1, content type JSON, body "null".
    std::shared_ptr<drogon::HttpRequest> make_json_request();
    // A new WebSocket client for base + ":" + port; records the address in ws_host.
    std::shared_ptr<drogon::WebSocketClient> make_ws_client(std::string base, std::uint16_t port);

    // Starts the network thread and returns once its event loop runs. Only the first call of
    // the process starts one.
    void start();
    // Connects the WebSocket channel "/websockets?websockets=batches"; returns at once. Once
    // connected a ping "WebSocket Ping Polling Meesage." goes out every 10 seconds. While the
    // channel is down (refused, failed, dropped, or a handshake unanswered for 10 s) the store's
    // batch status is 1 and the channel reconnects after 1 s, doubling up to 30 s; one line goes
    // to standard error per change of state. The store must outlive this object.
    void b_connect(Store* store = nullptr);
    // Whether the batch-log channel is open (any thread). It changes after the change's line on
    // standard error and the store's batch status.
    bool b_connected() const;

    // Queues the work on the network thread unless a piece of work is in flight, in which case
    // the work is dropped in silence. The work must end by calling io_free.
    void post(std::function<void()>&& work);
    // Queues the work without looking at or setting the busy flag.
    void post_unchecked(std::function<void()>&& work);
    bool io_busy() const { return busy->load(); }
    void io_free() { busy->store(false); }
    // Asked to stop as the first step of stop(): work that would wait on something outside the
    // program (an export on its folder's lock) gives up then (any thread).
    std::stop_token ending() const { return ending_.get_token(); }

    void quit();
    void add_listener(std::string address, std::uint16_t port);
    void set_log_level(trantor::Logger::LogLevel level);
    void set_log_path(std::string folder);

    // Installs the handler of the batch-log channel (safe from any thread; it replaces the one
    // before) and records that one was installed.
    void set_message_handler(MessageHandler handler);
    // Installs a handler that logs every message at information level.
    void b_message();
    bool has_message_handler() const { return message_handler_set.load(); }
    bool has_batch_handler() const { return has_message_handler(); }

    void registerBatchHandler(std::string path, std::function<void()>&& work, std::string name);
    bool b_busy(std::string path);
    void b_free(std::string path);

    // The data service's HTTP client and its request object. The client gives the service's
    // address and the network loop; every request to the data service takes the headers and
    // cookies of `request` (its method, path and body are the request's own), and the cookies
    // of its 200 answers are kept on it.
    std::shared_ptr<drogon::HttpClient> client;
    std::shared_ptr<drogon::HttpRequest> request;
    // The bounds of an answer read whole (a list's fetch, a CSV export): kiv::config::request's.
    // Read on the posting thread when such a request is posted; a test makes them small so that
    // an answer beyond them is quick to send.
    kiv::web::request::AnswerReader::Limits answer_limits;
    // Set by post, cleared by io_free.
    std::shared_ptr<std::atomic<bool>> busy;
    // The batch-log channel's first client. A client cannot be upgraded twice, so after the
    // channel went down it reconnects on new clients: ask b_connected for its state.
    std::shared_ptr<drogon::WebSocketClient> ws_client;
    // The WebSocket upgrade request: an object of its own, so that no HTTP request carries the
    // upgrade headers or the channel's query. Before each attempt of the channel it takes the
    // cookies that `request` holds then.
    std::shared_ptr<drogon::HttpRequest> ws_request;
    // The request object of the batch service: cookies are kept per service, so the data
    // service's never reach the batch service.
    std::shared_ptr<drogon::HttpRequest> batch_request;
    std::map<std::string, kiv::format::BatchArgs> batch_args;
    std::map<std::string, drogon::HttpRequestPtr> batch_requests;
    std::string http_host;
    std::string ws_host;
    Json::Value request_body;
    std::unique_ptr<std::map<std::string, bool>> batch_busy;
    std::atomic<bool> message_handler_set{false};

  private:
    struct HandlerSlot {
        std::mutex mutex;
        MessageHandler handler;
        // The service greets a new connection at once, often before the header that reads
        // the batch log has installed its handler: the last text frame waits here for it.
        std::optional<std::string> waiting_text;
    };
    // Shared with the forwarding handler on ws_client, which may run after this object is gone.
    std::shared_ptr<HandlerSlot> handler_slot_ = std::make_shared<HandlerSlot>();
    // guards batch_args, batch_requests and batch_busy (the batch handler runs on a listener
    // thread)
    std::mutex batch_mutex_;
    // Lives on the network thread; shared with its own timers and callbacks.
    std::shared_ptr<BatchChannel> channel_;
    std::thread network_;
    std::thread::id network_id_;
    std::future<void> network_ended_;
    std::stop_source ending_;
    std::mutex stop_mutex_;
    bool stopped_ = false;

    void forward_messages();
    static void forward_messages_to(const drogon::WebSocketClientPtr& client,
                                    const std::shared_ptr<HandlerSlot>& slot);
};

}  // namespace kiv::web
