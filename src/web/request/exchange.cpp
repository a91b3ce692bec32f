#include "web/request/exchange.hpp"

#include <drogon/HttpResponse.h>
#include <trantor/net/InetAddress.h>
#include <trantor/net/TcpClient.h>

#include <atomic>
#include <iostream>
#include <optional>
#include <utility>

#include "web/io_loop/set_cookies.hpp"
#include "web/request/cookie_rule.hpp"

namespace kiv::web::request {

namespace {

constexpr std::size_t read_size = std::size_t{1} << 20;

std::atomic<std::size_t> exchanges_alive{0};

// One exchange. Who holds it, and why the connection's callbacks and the time-out timer hold it
// weakly, is told in pending_sends.hpp.
class Exchange : public std::enable_shared_from_this<Exchange> {
  public:
    Exchange(trantor::EventLoop* loop, std::string text, Answer answer, AnswerReader::Limits limits,
             AnswerReader::Reading reading)
        : loop_(loop),
          text_(std::move(text)),
          answer_(std::move(answer)),
          reader_(std::in_place, limits, reading) {
        ++exchanges_alive;
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // Let go before it ended: the teardown ended the wait. Its connection closes.
    ~Exchange() {
        if (client_) loop_->queueInLoop([client = std::move(client_)] {});
        --exchanges_alive;
    }

    void start(const std::string& host, std::uint16_t port, double timeout) {
        client_ = std::make_shared<trantor::TcpClient>(loop_, trantor::InetAddress(host, port),
                                                       "exchange");
        const std::weak_ptr<Exchange> weak = weak_from_this();
        client_->setConnectionCallback([weak](const trantor::TcpConnectionPtr& connection) {
            guarded(weak, [&connection](Exchange& self) {
                if (connection->connected()) {
                    // sent once: the bytes are the connection's from here on
                    connection->send(std::move(self.text_));
                    return;
                }
                // closed before the answer was whole: the exchange failed, as when refused
                self.reader_->closed();
                if (self.reader_->state() == AnswerReader::State::BROKEN)
                    return self.end(drogon::ReqResult::NetworkFailure, {});
                self.settle();
            });
        });
        // a refused connection, reported as the framework's own client reports it
        client_->setConnectionErrorCallback([weak] {
            guarded(weak,
                    [](Exchange& self) { self.end(drogon::ReqResult::BadServerAddress, {}); });
        });
        client_->setMessageCallback(
            [weak](const trantor::TcpConnectionPtr&, trantor::MsgBuffer* buffer) {
                // what comes after the end (the rest of a write's answer, say) is dropped as it
                // comes, until the connection is closed
                if (!guarded(weak, [buffer](Exchange& self) {
                        // The connection's buffer takes about 10 kB a read and shrinks back after
                        // each: a body of tens of megabytes then costs thousands of wake-ups on
                        // both ends.
                        if (buffer->writableBytes() + buffer->readableBytes() < read_size) {
                            trantor::MsgBuffer larger(read_size);
                            larger.append(*buffer);
                            buffer->swap(larger);
                        }
                        buffer->retrieve(self.reader_->feed(
                            std::string_view(buffer->peek(), buffer->readableBytes())));
                        self.settle();
                        if (self.ended_) buffer->retrieveAll();
                    }))
                    buffer->retrieveAll();
            });
        timer_ = loop_->runAfter(timeout, [weak] {
            guarded(weak, [](Exchange& self) {
                self.timer_ = trantor::InvalidTimerId;
                self.end(drogon::ReqResult::Timeout, {});
            });
        });
        client_->connect();
    }

  private:
    // Runs one of the connection's or the timer's callbacks on a running exchange; false when
    // it has ended (or is gone). They run on the network loop, which an exception would end
    // for good (and every later request with it): whatever `step` throws (a body that cannot be
    // had, say) ends this exchange as a bad response instead.
    template <class Step>
    static bool guarded(const std::weak_ptr<Exchange>& weak, Step&& step) noexcept {
        const auto self = weak.lock();
        if (!self || self->ended_) return false;
        try {
            step(*self);
        } catch (const std::exception& error) {
            std::cerr << "[HTTP] answer not read: " << error.what() << std::endl;
            self->end(drogon::ReqResult::BadResponse, {});
        } catch (...) {
            std::cerr << "[HTTP] answer not read" << std::endl;
            self->end(drogon::ReqResult::BadResponse, {});
        }
        return true;
    }

    void settle() {
        switch (reader_->state()) {
            case AnswerReader::State::READING:
                return;
            case AnswerReader::State::BROKEN:
                return end(drogon::ReqResult::BadResponse, {});
            case AnswerReader::State::TOO_LARGE:
                std::cerr << "[HTTP] answer refused: larger than its limit" << std::endl;
                return end(drogon::ReqResult::BadResponse, {});
            case AnswerReader::State::DONE: {
                auto response = drogon::HttpResponse::newHttpResponse();
                response->setStatusCode(static_cast<drogon::HttpStatusCode>(reader_->status()));
                response->setBody(reader_->take_body());
                for (const auto& ignored : reader_->ignored_cookies())
                    std::cerr << ignored_cookie_line(ignored.name, ignored.why) << std::endl;
                return end(drogon::ReqResult::Ok, Answered{response, reader_->cookies()});
            }
        }
    }

    void end(drogon::ReqResult result, Answered answered) {
        if (ended_) return;
        ended_ = true;
        // the answer below lets go of the owner's reference
        const auto keep = shared_from_this();
        if (timer_ != trantor::InvalidTimerId) loop_->invalidateTimer(timer_);
        timer_ = trantor::InvalidTimerId;
        // not from inside the connection's own callback: the client goes on the next turn
        loop_->queueInLoop([client = std::move(client_)] {});
        reader_.reset();
        text_ = std::string();
        // moved out, never copied: the callback holds the entry that owns this exchange, and
        // that cycle must be broken here (pending_sends.hpp)
        Answer answer = std::move(answer_);
        answer_ = nullptr;
        answer(result, std::move(answered));
    }

    trantor::EventLoop* loop_;
    std::string text_;
    Answer answer_;
    std::shared_ptr<trantor::TcpClient> client_;
    trantor::TimerId timer_ = trantor::InvalidTimerId;
    // empty once the exchange ended
    std::optional<AnswerReader> reader_;
    bool ended_ = false;
};

}  // namespace

std::string request_text(const drogon::HttpRequest& request, drogon::HttpMethod method,
                         const std::string& path, const std::string& host,
                         const std::string& body) {
    std::string text = std::string(drogon::to_string_view(method)) + " " + path + " HTTP/1.1\r\n";
    bool has_host = false;
    for (const auto& [name, value] : request.headers()) {
        if (name == "connection" || name == "content-length" || name == "content-type") continue;
        has_host = has_host || name == "host";
        text += name + ": " + value + "\r\n";
    }
    if (!has_host) text += "host: " + host + "\r\n";
    if (!request.cookies().empty()) text += "cookie: " + kiv::web::cookie_header(request) + "\r\n";
    if (!body.empty()) {
        text += "content-type: application/json; charset=utf-8\r\n";
        text += "content-length: " + std::to_string(body.size()) + "\r\n";
    }
    text += "connection: close\r\n\r\n";
    text += body;
    return text;
}

std::size_t live_exchanges() {
    return exchanges_alive.load();
}

SendAwaiter exchange(trantor::EventLoop* loop, std::string host, std::uint16_t port,
                     std::shared_ptr<drogon::HttpRequest> request, drogon::HttpMethod method,
                     std::string path, std::string body, AnswerReader::Reading reading,
                     double timeout, AnswerReader::Limits limits) {
    return SendAwaiter([loop, host = std::move(host), port, request = std::move(request), method,
                        path = std::move(path), body = std::move(body), reading, timeout,
                        limits](Answer answer) -> std::shared_ptr<void> {
        auto started = std::make_shared<Exchange>(
            loop, request_text(*request, method, path, host + ":" + std::to_string(port), body),
            std::move(answer), limits, reading);
        started->start(host, port, timeout);
        return started;
    });
}

}  // namespace kiv::web::request
