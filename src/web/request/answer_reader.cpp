#include "web/request/answer_reader.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "web/request/cookie_rule.hpp"
#include "web/request/http_token.hpp"

namespace kiv::web::request {

namespace {

constexpr std::string_view line_end = "\r\n";
constexpr std::string_view head_end = "\r\n\r\n";

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_hex_digit(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The characters no line of an answer may hold: a bare CR or LF (a line ends only at CRLF), NUL.
bool holds_forbidden(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool same_name(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// Calls `each` with every element of a comma-separated list, white space around it removed.
template <class Each>
void for_each_element(std::string_view list, Each&& each) {
    while (true) {
        const std::size_t comma = list.find(',');
        each(trimmed(list.substr(0, comma)));
        if (comma == std::string_view::npos) return;
        list.remove_prefix(comma + 1);
    }
}

struct Field {
    std::string_view name;
    // joined with its folded continuation lines, if any
    std::string value;
};

// The field lines of a head or a trailer section, separated by CRLF; false when one is malformed.
bool read_fields(std::string_view lines, std::vector<Field>& fields) {
    while (!lines.empty()) {
        const std::size_t end = lines.find(line_end);
        const std::string_view line = lines.substr(0, end);
        lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 2);
        if (line.empty() || holds_forbidden(line)) return false;
        if (line.front() == ' ' || line.front() == '\t') {
            // an obsolete fold continues the field before it (RFC 9112 §5.2); before the first
            // field there is none to continue (§2.2)
            if (fields.empty()) return false;
            const std::string_view more = trimmed(line);
            std::string& value = fields.back().value;
            if (!more.empty()) value.append(value.empty() ? "" : " ").append(more);
            continue;
        }
        const std::size_t colon = line.find(':');
        // a name is a token: white space before the colon is refused (RFC 9112 §5.1)
        if (colon == std::string_view::npos || !is_token(line.substr(0, colon))) return false;
        fields.push_back({line.substr(0, colon), std::string(trimmed(line.substr(colon + 1)))});
    }
    return true;
}

// A whole number of `base` digits; leading zeros are allowed. false when it does not fit.
bool parse_number(std::string_view digits, int base, std::uint64_t& value) {
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return error == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

std::size_t AnswerReader::find_end(std::string_view ahead, std::string_view end) {
    const std::string_view window = ahead.substr(0, limits_.head);
    // an end may straddle what was searched before and what came since
    const std::size_t from =
        std::min(searched_ < end.size() ? 0 : searched_ - (end.size() - 1), window.size());
    const std::size_t at = window.find(end, from);
    if (at != std::string_view::npos) {
        searched_ = 0;
        return at;
    }
    searched_ = window.size();
    if (window.size() == limits_.head) fail(State::TOO_LARGE);
    return std::string_view::npos;
}

void AnswerReader::read_head(std::string_view head) {
    const std::size_t status_end = head.find(line_end);
    // "HTTP/1.1 200 OK", "HTTP/1.1 204": RFC 9112 §4
    const std::string_view line = head.substr(0, status_end);
    if (line.size() < 12 || line.substr(0, 7) != "HTTP/1." || !is_digit(line[7]) ||
        line[8] != ' ' || !is_digit(line[9]) || !is_digit(line[10]) || !is_digit(line[11]) ||
        (line.size() > 12 && line[12] != ' ') || holds_forbidden(line))
        return fail(State::BROKEN);
    const int code = (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
    if (code < 100 || code > 599) return fail(State::BROKEN);

    std::vector<Field> fields;
    if (status_end != std::string_view::npos && !read_fields(head.substr(status_end + 2), fields))
        return fail(State::BROKEN);
    // Interim answers come before the final one (RFC 9110 §15.2), whether asked for or not; a
    // switch of protocols was never asked for.
    if (code < 200) {
        if (code == 101) fail(State::BROKEN);
        return;
    }
    status_ = code;

    bool encoded = false, sized = false;
    std::string_view final_coding;
    // without leading zeros, so that equal values compare equal
    std::string_view length;
    bool coding_broken = false, length_broken = false;
    AnswerCookies cookies;
    std::vector<IgnoredCookie> ignored;
    for (const Field& field : fields) {
        if (same_name(field.name, "transfer-encoding")) {
            encoded = true;
            for_each_element(field.value, [&](std::string_view element) {
                if (element.empty()) return;
                const std::string_view coding = trimmed(element.substr(0, element.find(';')));
                if (!is_token(coding)) coding_broken = true;
                final_coding = coding;
            });
        } else if (same_name(field.name, "content-length")) {
            sized = true;
            for_each_element(field.value, [&](std::string_view element) {
                if (element.empty() || !std::all_of(element.begin(), element.end(), is_digit))
                    return void(length_broken = true);
                const std::size_t zeros =
                    std::min(element.find_first_not_of('0'), element.size() - 1);
                element.remove_prefix(zeros);
                if (!length.empty() && element != length) length_broken = true;
                length = element;
            });
        } else if (same_name(field.name, "set-cookie")) {
            // RFC 6265 §5.2: only the name and value count; a cookie without '=' is ignored
            const std::string_view pair =
                std::string_view(field.value).substr(0, field.value.find(';'));
            const std::size_t equals = pair.find('=');
            const std::string_view name = trimmed(pair.substr(0, equals));
            if (equals == std::string_view::npos) {
                ignored.push_back({std::string(name), "it has no '='"});
                continue;
            }
            const std::string_view value = trimmed(pair.substr(equals + 1));
            if (const char* why = cookie_refusal(name, value))
                ignored.push_back({std::string(name), why});
            else
                cookies.emplace_back(name, value);
        }
    }
    cookies_ = std::move(cookies);
    ignored_cookies_ = std::move(ignored);

    // Whether there is a body, in the RFC's order (RFC 9112 §6.3).
    Framing framing = Framing::UNTIL_CLOSE;
    if (code == 204 || code == 304) {
        framing = Framing::NONE;
    } else if (encoded) {
        // an HTTP/1.0 answer cannot be chunked: its framing is faulty (RFC 9112 §6.1)
        if (coding_broken || final_coding.empty() || line[7] == '0') return fail(State::BROKEN);
        framing = same_name(final_coding, "chunked") ? Framing::CHUNKED : Framing::UNTIL_CLOSE;
    } else if (sized) {
        if (length_broken) return fail(State::BROKEN);
        framing = Framing::SIZED;
    }
    if (reading_ == Reading::WITHOUT_BODY || framing == Framing::NONE) {
        state_ = State::DONE;
        return;
    }
    switch (framing) {
        case Framing::SIZED: {
            std::uint64_t size = 0;
            if (!parse_number(length, 10, size) || size > limits_.body)
                return fail(State::TOO_LARGE);
            body_.reserve(size);
            left_ = size;
            stage_ = Stage::SIZED;
            if (size == 0) state_ = State::DONE;
            return;
        }
        case Framing::CHUNKED:
            stage_ = Stage::CHUNK_SIZE;
            return;
        case Framing::NONE:
        case Framing::UNTIL_CLOSE:
            stage_ = Stage::UNTIL_CLOSE;
            return;
    }
}

void AnswerReader::read_chunk_size(std::string_view line) {
    // chunk-size [ BWS ";" chunk-ext ]: RFC 9112 §7.1
    const std::size_t digits =
        std::find_if_not(line.begin(), line.end(), is_hex_digit) - line.begin();
    const std::string_view extension = trimmed(line.substr(digits));
    if (digits == 0 || (!extension.empty() && extension.front() != ';') ||
        (extension.empty() && digits != line.size()) || holds_forbidden(line))
        return fail(State::BROKEN);
    std::uint64_t size = 0;
    if (!parse_number(line.substr(0, digits), 16, size) || size > limits_.body - body_.size())
        return fail(State::TOO_LARGE);
    left_ = size;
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

void AnswerReader::fail(State state) {
    state_ = state;
    left_ = 0;
    std::string().swap(body_);
}

std::size_t AnswerReader::feed(std::string_view bytes) {
    std::size_t used = 0;
    while (state_ == State::READING && used < bytes.size()) {
        const std::string_view ahead = bytes.substr(used);
        switch (stage_) {
            case Stage::HEAD: {
                const std::size_t end = find_end(ahead, head_end);
                if (end == std::string_view::npos) return used;
                read_head(ahead.substr(0, end));
                used += end + head_end.size();
                break;
            }
            case Stage::SIZED:
                take(bytes, used);
                if (left_ == 0) state_ = State::DONE;
                break;
            case Stage::CHUNK_SIZE: {
                const std::size_t end = find_end(ahead, line_end);
                if (end == std::string_view::npos) return used;
                read_chunk_size(ahead.substr(0, end));
                if (state_ != State::READING) return used;
                if (left_ == 0) {
                    // the last chunk: its line end opens the trailer section, whose end is then
                    // the one empty line, with or without fields before it
                    used += end;
                    stage_ = Stage::TRAILER;
                } else {
                    used += end + line_end.size();
                    stage_ = Stage::CHUNK_DATA;
                }
                break;
            }
            case Stage::CHUNK_DATA:
                take(bytes, used);
                if (left_ == 0) stage_ = Stage::CHUNK_END;
                break;
            case Stage::CHUNK_END:
                if (ahead[0] != '\r' || (ahead.size() > 1 && ahead[1] != '\n')) {
                    fail(State::BROKEN);
                    return used;
                }
                if (ahead.size() < line_end.size()) return used;
                used += line_end.size();
                stage_ = Stage::CHUNK_SIZE;
                break;
            case Stage::TRAILER: {
                const std::size_t end = find_end(ahead, head_end);
                if (end == std::string_view::npos) return used;
                // the trailer's fields carry nothing for us, but must be fields
                std::vector<Field> fields;
                const std::string_view lines =
                    end < line_end.size() ? std::string_view() : ahead.substr(2, end - 2);
                if (!read_fields(lines, fields)) {
                    fail(State::BROKEN);
                    return used;
                }
                used += end + head_end.size();
                state_ = State::DONE;
                break;
            }
            case Stage::UNTIL_CLOSE:
                if (ahead.size() > limits_.body - body_.size()) {
                    fail(State::TOO_LARGE);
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
    if (stage_ == Stage::UNTIL_CLOSE)
        state_ = State::DONE;
    else
        fail(State::BROKEN);
}

}  // namespace kiv::web::request
