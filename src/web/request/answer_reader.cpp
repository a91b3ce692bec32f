#include "web/request/answer_reader.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace kiv::web::request {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A whole number of `base` digits, nothing else; false when it is not one or does not fit.
bool parse_size(std::string_view text, int base, std::size_t& out) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = static_cast<std::size_t>(value);
    return true;
}

}  // namespace

bool AnswerReader::read_head(std::string_view head) {
    const std::size_t line_end = head.find("\r\n");
    const std::string_view status_line = head.substr(0, line_end);
    // "HTTP/1.1 200 OK"
    if (status_line.substr(0, 5) != "HTTP/") return false;
    const std::size_t space = status_line.find(' ');
    if (space == std::string_view::npos || status_line.size() < space + 4) return false;
    std::size_t code = 0;
    if (!parse_size(status_line.substr(space + 1, 3), 10, code)) return false;
    status_ = static_cast<int>(code);

    bool sized = false, chunked = false;
    std::size_t length = 0;
    std::string_view rest =
        line_end == std::string_view::npos ? std::string_view() : head.substr(line_end + 2);
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return false;
        const std::string name = lower(trimmed(line.substr(0, colon)));
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (name == "content-length") {
            if (!parse_size(value, 10, length)) return false;
            sized = true;
        } else if (name == "transfer-encoding") {
            chunked = lower(value).find("chunked") != std::string::npos;
        } else if (name == "set-cookie") {
            const std::string_view pair = value.substr(0, value.find(';'));
            const std::size_t equals = pair.find('=');
            if (equals != std::string_view::npos)
                cookies_.emplace_back(trimmed(pair.substr(0, equals)),
                                      trimmed(pair.substr(equals + 1)));
        }
    }
    if (reading_ == Reading::WITHOUT_BODY) {
        state_ = State::DONE;
    } else if (chunked) {
        stage_ = Stage::CHUNK_SIZE;
    } else if (sized) {
        if (length > limits_.body) {
            state_ = State::TOO_LARGE;
            return true;
        }
        body_.reserve(length);
        left_ = length;
        stage_ = Stage::SIZED;
        if (length == 0) state_ = State::DONE;
    } else if (status_ == 204 || status_ == 304 || status_ < 200) {
        state_ = State::DONE;
    } else {
        stage_ = Stage::UNTIL_CLOSE;
    }
    return true;
}

void AnswerReader::append_body(std::string_view bytes) {
    const std::size_t needed = body_.size() + bytes.size();
    if (needed > body_.capacity()) {
        // Each growth copies the body while the old buffer is still held. Doubling on up to the
        // limit would copy close to all of it there (old and new together, near twice the
        // limit): a growth that would leave less than a doubling below the limit goes to the
        // limit at once, so the last copy is of half the limit at most. A fresh string: one
        // reserved in place would round the capacity up to twice the old one.
        std::size_t target = std::max(needed, body_.capacity() * 2);
        if (target > limits_.body / 2) target = std::max(needed, limits_.body);
        std::string grown;
        grown.reserve(target);
        grown.append(body_);
        body_.swap(grown);
    }
    body_.append(bytes);
}

void AnswerReader::take(std::string_view bytes, std::size_t& used) {
    const std::size_t count = std::min(left_, bytes.size() - used);
    append_body(bytes.substr(used, count));
    used += count;
    left_ -= count;
}

std::size_t AnswerReader::find_line_end(std::string_view ahead) {
    const std::size_t end = ahead.find("\r\n");
    if (end == std::string_view::npos && ahead.size() > limits_.head) state_ = State::BROKEN;
    return end;
}

std::size_t AnswerReader::feed(std::string_view bytes) {
    std::size_t used = 0;
    while (state_ == State::READING && used < bytes.size()) {
        const std::string_view ahead = bytes.substr(used);
        switch (stage_) {
            case Stage::HEAD: {
                // the end may straddle what was searched before and what came since
                const std::size_t from = head_searched_ < 3 ? 0 : head_searched_ - 3;
                const std::size_t end = ahead.find("\r\n\r\n", from);
                if (end == std::string_view::npos) {
                    head_searched_ = ahead.size();
                    if (ahead.size() > limits_.head) state_ = State::TOO_LARGE;
                    return used;
                }
                if (end + 4 > limits_.head) {
                    state_ = State::TOO_LARGE;
                    return used;
                }
                head_searched_ = 0;
                if (!read_head(ahead.substr(0, end))) {
                    state_ = State::BROKEN;
                    return used;
                }
                used += end + 4;
                break;
            }
            case Stage::SIZED:
                take(bytes, used);
                if (left_ == 0) state_ = State::DONE;
                break;
            case Stage::CHUNK_SIZE: {
                const std::size_t end = find_line_end(ahead);
                if (end == std::string_view::npos) return used;
                // extensions after ';' carry nothing for us
                std::string_view size = trimmed(ahead.substr(0, std::min(end, ahead.find(';'))));
                if (!parse_size(size, 16, left_)) {
                    state_ = State::BROKEN;
                    return used;
                }
                if (left_ > limits_.body - body_.size()) {
                    state_ = State::TOO_LARGE;
                    return used;
                }
                used += end + 2;
                stage_ = left_ == 0 ? Stage::TRAILER : Stage::CHUNK_DATA;
                break;
            }
            case Stage::CHUNK_DATA:
                take(bytes, used);
                if (left_ == 0) stage_ = Stage::CHUNK_END;
                break;
            case Stage::CHUNK_END:
                if (ahead.size() < 2) return used;
                if (ahead.substr(0, 2) != "\r\n") {
                    state_ = State::BROKEN;
                    return used;
                }
                used += 2;
                stage_ = Stage::CHUNK_SIZE;
                break;
            case Stage::TRAILER: {
                const std::size_t end = find_line_end(ahead);
                if (end == std::string_view::npos) return used;
                trailer_bytes_ += end + 2;
                if (trailer_bytes_ > limits_.head) {
                    state_ = State::TOO_LARGE;
                    return used;
                }
                used += end + 2;
                if (end == 0) state_ = State::DONE;
                break;
            }
            case Stage::UNTIL_CLOSE:
                if (ahead.size() > limits_.body - body_.size()) {
                    state_ = State::TOO_LARGE;
                    return used;
                }
                append_body(ahead);
                used = bytes.size();
                break;
        }
    }
    return used;
}

void AnswerReader::closed() {
    if (state_ != State::READING) return;
    state_ = stage_ == Stage::UNTIL_CLOSE ? State::DONE : State::BROKEN;
}

}  // namespace kiv::web::request
