// Transport faults: answers written byte by byte on the request's connection, past the framework.
#include <drogon/utils/Utilities.h>
#include <trantor/net/TcpConnection.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "service.hpp"

namespace standin {

namespace {

constexpr std::size_t piece_size = std::size_t{1} << 20;

// Hands out a head and then `body` bytes of generated text in the asked framing, as much as the
// connection takes at a time.
class RawStream {
  public:
    RawStream(std::string head, const RawAnswer& raw) : pending_(std::move(head)), raw_(raw) {}

    std::size_t fill(char* out, std::size_t room) {
        if (taken_ == pending_.size()) {
            pending_.clear();
            taken_ = 0;
            next_piece();
        }
        const std::size_t count = std::min(room, pending_.size() - taken_);
        std::memcpy(out, pending_.data() + taken_, count);
        taken_ += count;
        return count;
    }

  private:
    void next_piece() {
        if (raw_.framing == "head") {
            if (sent_ >= raw_.bytes) return;
            pending_ = "x-filler: " + std::string(1000, 'a') + "\r\n";
            sent_ += pending_.size();
            return;
        }
        if (sent_ >= raw_.bytes) {
            if (raw_.framing == "chunked" && !ended_) pending_ = "0\r\n\r\n";
            ended_ = true;
            return;
        }
        const std::size_t count =
            static_cast<std::size_t>(std::min<std::uint64_t>(piece_size, raw_.bytes - sent_));
        // a JSON array of spaces: "[", spaces, "]"
        std::string text(count, ' ');
        if (sent_ == 0) text.front() = '[';
        if (sent_ + count == raw_.bytes) text.back() = ']';
        sent_ += count;
        if (raw_.framing == "chunked") {
            char size[32];
            std::snprintf(size, sizeof size, "%zx\r\n", count);
            pending_ = size + text + "\r\n";
        } else {
            pending_ = std::move(text);
        }
    }

    std::string pending_;
    std::size_t taken_ = 0;
    RawAnswer raw_;
    std::uint64_t sent_ = 0;
    bool ended_ = false;
};

// The answer's bytes as the framework would write them, with its length, and a set-cookie field
// for each of `cookies` in their order.
std::string answer_text(const drogon::HttpResponsePtr& answer, const RawAnswer& raw) {
    const int status = static_cast<int>(answer->statusCode());
    std::string text = "HTTP/1.1 " + std::to_string(status) + " " +
                       std::string(drogon::statusCodeToString(status)) + "\r\n";
    for (const auto& [name, value] : raw.cookies)
        text += "set-cookie: " + name + "=" + value + "; Path=/\r\n";
    text += "content-type: " + answer->contentTypeString() + "\r\n";
    text += "content-length: " + std::to_string(answer->body().size()) + "\r\n\r\n";
    text += answer->body();
    return text;
}

}  // namespace

void send_raw(const drogon::HttpRequestPtr& request, const RawAnswer& raw,
              const std::function<drogon::HttpResponsePtr()>& own) {
    const auto connection = request->getConnectionPtr().lock();
    if (!connection) return;
    if (raw.framing == "interim") {
        // the interim head and the answer in one write: the client finds the second head in
        // the bytes of the first read
        connection->send(
            "HTTP/1.1 103 Early Hints\r\nlink: </account_items/json>; rel=preload\r\n"
            "x-interim: early\r\n\r\n" +
            answer_text(own(), raw));
        return;
    }
    if (raw.framing == "cookies") {
        connection->send(answer_text(own(), raw));
        return;
    }
    const std::string status = "HTTP/1.1 200 OK\r\ncontent-type: application/json\r\n";
    if (raw.framing == "length") {
        // announced, never sent: the client must refuse it from the head alone
        connection->send(status + "content-length: " + raw.length + "\r\n\r\n[");
        return;
    }
    if (raw.framing == "garbled") {
        connection->send(status + "transfer-encoding: chunked\r\n\r\nzz\r\n[]\r\n");
        connection->shutdown();
        return;
    }
    std::string head = status;
    if (raw.framing == "sized") head += "content-length: " + std::to_string(raw.bytes) + "\r\n";
    if (raw.framing == "chunked") head += "transfer-encoding: chunked\r\n";
    if (raw.framing == "close") head += "connection: close\r\n";
    if (raw.framing != "head") head += "\r\n";
    auto stream = std::make_shared<RawStream>(std::move(head), raw);
    connection->sendStream(
        [stream](char* out, std::size_t room) { return out ? stream->fill(out, room) : 0; });
    // a close-delimited body ends with the connection; the others are whole without it
    if (raw.framing == "close") connection->shutdown();
}

}  // namespace standin
