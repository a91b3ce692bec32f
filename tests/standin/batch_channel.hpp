#pragma once
// The batch-log channel of the data service (/websockets): every connection gets the ready
// status at once; the batch service and the control interface push frames to all of them.
#include <drogon/WebSocketController.h>

#include <cstdint>
#include <string>

namespace standin {

// Batch statuses the client tells apart.
constexpr unsigned batch_waiting = 3;
constexpr unsigned batch_ready = 7;

// A batch-log frame: {"track_id","created_at","path","port","status","message"}.
std::string batch_log_frame(unsigned status, const std::string& message, const std::string& path,
                            std::uint16_t port);
// Sends the text to every open channel; returns how many.
unsigned push_frame(const std::string& text);
// The same, `delay` seconds from now (at once for 0).
void push_frame_after(double delay, std::string text);

class BatchChannel : public drogon::WebSocketController<BatchChannel, false> {
  public:
    void handleNewMessage(const drogon::WebSocketConnectionPtr&, std::string&& message,
                          const drogon::WebSocketMessageType& type) override;
    void handleNewConnection(const drogon::HttpRequestPtr& request,
                             const drogon::WebSocketConnectionPtr& channel) override;
    void handleConnectionClosed(const drogon::WebSocketConnectionPtr& channel) override;

    WS_PATH_LIST_BEGIN
    WS_PATH_ADD("/websockets");
    WS_PATH_LIST_END
};

}  // namespace standin
