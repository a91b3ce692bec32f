#pragma once
// Reads an HTTP/1.1 answer (RFC 9112) as its bytes arrive: any interim 1xx answers, passed over,
// then the final answer's status line and header fields, then its body into one buffer (reserved
// at the announced Content-Length; a chunked answer, or one that runs until the connection closes,
// grows its buffer as it comes).
//
// Whether the final answer has a body is decided as the RFC orders it: by the status first (204
// and 304 have none whatever their fields), then by Transfer-Encoding (all its field lines as one
// list: chunked when chunked is the final coding, otherwise the body runs to the close), then by
// Content-Length (repeated equal values count as one; differing ones break the answer).
//
// Only a well-formed answer is taken: a status line other than "HTTP/1.<digit> <100-599>" followed
// by a space or the line's end, a field name with white space before its colon, a field value
// holding CR, LF or NUL, a fold before the first field, a 101 (nothing here asks to switch
// protocols) or a Transfer-Encoding in an HTTP/1.0 answer breaks it. A folded field line belongs
// to the line before it, joined with one space.
//
// A set-cookie field that may not be kept (cookie_rule.hpp) is set aside with the reason, and the
// answer is read as usual: a cookie is the service's business, the answer is still good.
//
// A write never uses its answer's body: read WITHOUT_BODY, the final answer is DONE once its head
// is in and its framing fields are sound, whatever follows (nothing of the body is held or framed).
//
// An answer is bounded: a head (status line and fields), a chunk size line or a trailer section
// whose end does not come within the head's limit, an announced length or chunk beyond the body's
// limit and a body without a length that passes it end the reading as TOO_LARGE, before anything
// is reserved for them. The outcome does not depend on how the bytes are split between calls, and
// nothing is scanned twice: a line given again with more after it is searched from where the last
// search stopped, and never past the head's limit. A failed answer lets its body go at once.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/request.hpp"
#include "web/request/cookie_rule.hpp"

namespace kiv::web::request {

class AnswerReader {
  public:
    enum class State { READING, DONE, BROKEN, TOO_LARGE };

    struct Limits {
        std::size_t body = kiv::config::request::max_body_bytes;
        // one answer's status line and fields; also the longest chunk size line and the trailer
        std::size_t head = kiv::config::request::max_head_bytes;
    };

    // What of the final answer is read: all of it, or its status line and header fields alone.
    enum class Reading { WHOLE, WITHOUT_BODY };

    AnswerReader() = default;
    explicit AnswerReader(Limits limits, Reading reading = Reading::WHOLE)
        : limits_(limits), reading_(reading) {}

    // Takes what it can of `bytes` and returns how many it took (never more than it was given);
    // the rest (an incomplete head, chunk size line or trailer) is to be given again, unchanged,
    // with more after it. Once the state is no longer READING, nothing more is taken. May throw
    // std::bad_alloc when the body's buffer cannot be had.
    std::size_t feed(std::string_view bytes);
    // The connection closed: an answer without a length ends here, any other is broken.
    void closed();

    State state() const { return state_; }
    // the final answer's status; 0 until its status line is read
    int status() const { return status_; }
    // name and value of every set-cookie field of the final answer that may be kept
    // (cookie_rule.hpp), in order
    const AnswerCookies& cookies() const { return cookies_; }
    struct IgnoredCookie {
        std::string name;
        const char* why;
    };
    // the final answer's set-cookie fields that were not, in order: they change nothing else
    const std::vector<IgnoredCookie>& ignored_cookies() const { return ignored_cookies_; }
    std::string take_body() { return std::move(body_); }

  private:
    enum class Stage { HEAD, SIZED, CHUNK_SIZE, CHUNK_DATA, CHUNK_END, TRAILER, UNTIL_CLOSE };
    enum class Framing { NONE, SIZED, CHUNKED, UNTIL_CLOSE };

    // Where `end` starts in `ahead`, when it ends within the head's limit; npos while more is
    // needed, and the reading is TOO_LARGE when the limit passed without it.
    std::size_t find_end(std::string_view ahead, std::string_view end);
    // One answer's head, without the empty line that ends it.
    void read_head(std::string_view head);
    // A chunk size line without its CRLF.
    void read_chunk_size(std::string_view line);
    void take(std::string_view bytes, std::size_t& used);
    // Appends to the body; a buffer that must grow near the limit grows to the limit.
    void append_body(std::string_view bytes);
    void fail(State state);

    Limits limits_;
    Reading reading_ = Reading::WHOLE;
    // how much of the pending head, chunk size line or trailer was searched for its end
    std::size_t searched_ = 0;
    State state_ = State::READING;
    Stage stage_ = Stage::HEAD;
    int status_ = 0;
    std::size_t left_ = 0;
    AnswerCookies cookies_;
    std::vector<IgnoredCookie> ignored_cookies_;
    std::string body_;
};

}  // namespace kiv::web::request
