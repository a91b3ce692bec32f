#pragma once
// Reads an HTTP/1.1 answer as its bytes arrive: the status line and headers, then the body into
// one buffer reserved at the announced content-length (a chunked answer, or one that runs until
// the connection closes, grows its buffer as it comes).
//
// A write never uses its answer's body: read for its head alone, the answer is DONE once the
// status line and headers are in, whatever follows them (nothing of the body is held or framed).
//
// An answer is bounded: a head longer than its limit, an announced length or chunk beyond the
// body's limit and a body without a length that passes it end the reading as TOO_LARGE, before
// anything is reserved for them. Nothing is scanned twice: a head given again with more after it
// is searched from where the last search stopped.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/request.hpp"

namespace kiv::web::request {

class AnswerReader {
  public:
    enum class State { READING, DONE, BROKEN, TOO_LARGE };

    struct Limits {
        std::size_t body = kiv::config::request::max_body_bytes;
        // the status line and headers; also the longest chunk size line and the trailer
        std::size_t head = kiv::config::request::max_head_bytes;
    };

    // What of the answer is read: all of it, or the status line and headers alone.
    enum class Reading { WHOLE, WITHOUT_BODY };

    AnswerReader() = default;
    explicit AnswerReader(Limits limits, Reading reading = Reading::WHOLE)
        : limits_(limits), reading_(reading) {}

    // Takes what it can of `bytes` and returns how many it took; the rest (an incomplete
    // status line, header block or chunk size line) is to be given again, unchanged, with more
    // after it. May throw std::bad_alloc when the body's buffer cannot be had.
    std::size_t feed(std::string_view bytes);
    // The connection closed: an answer without a length ends here, any other is broken.
    void closed();

    State state() const { return state_; }
    int status() const { return status_; }
    // name and value of every set-cookie header, in order
    const std::vector<std::pair<std::string, std::string>>& cookies() const { return cookies_; }
    std::string take_body() { return std::move(body_); }

  private:
    enum class Stage { HEAD, SIZED, CHUNK_SIZE, CHUNK_DATA, CHUNK_END, TRAILER, UNTIL_CLOSE };

    // the header block without its empty line; false when it is not an answer
    bool read_head(std::string_view head);
    void take(std::string_view bytes, std::size_t& used);
    // Appends to the body; a buffer that must grow near the limit grows to the limit.
    void append_body(std::string_view bytes);
    // Where "\r\n" ends a line at the start of `ahead`, or npos; a line that passed the head's
    // limit without its end breaks the answer.
    std::size_t find_line_end(std::string_view ahead);

    Limits limits_;
    Reading reading_ = Reading::WHOLE;
    // how much of the pending head was searched for its end without finding it
    std::size_t head_searched_ = 0;
    std::size_t trailer_bytes_ = 0;
    State state_ = State::READING;
    Stage stage_ = Stage::HEAD;
    int status_ = 0;
    std::size_t left_ = 0;
    std::vector<std::pair<std::string, std::string>> cookies_;
    std::string body_;
};

}  // namespace kiv::web::request
