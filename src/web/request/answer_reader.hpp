#pragma once
// Reads an HTTP/1.1 answer as its bytes arrive: the status line and headers, then the body into
// one buffer reserved at the announced content-length (a chunked answer, or one that runs until
// the connection closes, grows its buffer as it comes).
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kiv::web::request {

class AnswerReader {
  public:
    enum class State { READING, DONE, BROKEN };

    // Takes what it can of `bytes` and returns how many it took; the rest (an incomplete
    // status line, header block or chunk size line) is to be given again with more after it.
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

    State state_ = State::READING;
    Stage stage_ = Stage::HEAD;
    int status_ = 0;
    std::size_t left_ = 0;
    std::vector<std::pair<std::string, std::string>> cookies_;
    std::string body_;
};

}  // namespace kiv::web::request
