/*
 * Builds batch-log frames and sends them to the open websocket channels kept in the shared service
 * state. A connection joins that set when it opens, is greeted with a ready frame and leaves the
 * set when it closes, each change made under the service mutex. Ping and text messages from
 * clients are recorded in the request log.
 */
#include "batch_channel.hpp"

#include <drogon/HttpAppFramework.h>

#include "dates.hpp"
#include "records.hpp"
#include "service.hpp"

namespace standin {

std::string batch_log_frame(unsigned status, const std::string& message, const std::string& path,
                            std::uint16_t port) {
    Json::Value frame(Json::objectValue);
    {
        // The id is taken and advanced under the mutex, so frames built at the same time get
        // different ids.
        std::lock_guard lock(service().mutex);
        frame["track_id"] = service().next_track_id++;
    }
    frame["created_at"] = now_text();
    frame["path"] = path;
    frame["port"] = port;
    frame["status"] = status;
    frame["message"] = message;
    return compact(frame);
}

unsigned push_frame(const std::string& text) {
    std::set<drogon::WebSocketConnectionPtr> channels;
    {
        std::lock_guard lock(service().mutex);
        channels = service().channels;
    }
    for (const auto& channel : channels) channel->send(text);
    return unsigned(channels.size());
}

void push_frame_after(double delay, std::string text) {
    // A delay of zero or below sends on the calling thread; any other delay hands a moved copy of
    // the text to the event loop.
    if (delay <= 0) {
        push_frame(text);
        return;
    }
    drogon::app().getLoop()->runAfter(delay, [text = std::move(text)] { push_frame(text); });
}

void BatchChannel::handleNewMessage(const drogon::WebSocketConnectionPtr&, std::string&& message,
                                    const drogon::WebSocketMessageType& type) {
    Json::Value entry;
    entry["path"] = "/websockets";
    // Any other message type returns here without a log entry.
    if (type == drogon::WebSocketMessageType::Ping)
        entry["kind"] = "ping";
    else if (type == drogon::WebSocketMessageType::Text)
        entry["kind"] = "text";
    else
        return;
    entry["body"] = message;
    service().record(entry);
}

void BatchChannel::handleNewConnection(const drogon::HttpRequestPtr& request,
                                       const drogon::WebSocketConnectionPtr& channel) {
    {
        std::lock_guard lock(service().mutex);
        // The channel joins the set before its greeting, so any frame pushed later reaches it too.
        service().channels.insert(channel);
    }
    channel->send(batch_log_frame(batch_ready, "ready", "/websockets", data_port));
    // recorded last: a test that has seen the connection in the log finds it greeted and among
    // the channels that pushed frames and closes reach
    Json::Value entry = describe(request);
    entry["kind"] = "ws-connect";
    service().record(entry);
}

void BatchChannel::handleConnectionClosed(const drogon::WebSocketConnectionPtr& channel) {
    std::lock_guard lock(service().mutex);
    service().channels.erase(channel);
}

}  // namespace standin
