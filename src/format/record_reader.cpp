#include "format/record_reader.hpp"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "assert/assert.hpp"
#include "utils/json.hpp"

namespace kiv::format::detail {

namespace {

namespace dom = simdjson::dom;

// Answers below this many elements are read in one piece: a thread costs more than it saves.
constexpr std::size_t elements_per_piece = 4096;
// More pieces than this gain little: the answer is already in memory and the work is short.
constexpr unsigned most_pieces = 4;

// A syntax error of the array's own punctuation, told once the elements before it are read.
struct ArrayBroken {
    std::string what;
};

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Splits a JSON array text into its element texts; checks the array's own punctuation and
// leaves each element's syntax to the element parser.
class ArrayScanner {
  public:
    explicit ArrayScanner(std::string_view text) : text_(text) {}

    // false when the text does not start with an array
    bool open() {
        skip_space();
        if (at_ >= text_.size() || text_[at_] != '[') return false;
        ++at_;
        skip_space();
        if (at_ < text_.size() && text_[at_] == ']') {
            ++at_;
            closed_ = true;
        }
        return true;
    }

    // the next element, or false after the closing bracket; throws ArrayBroken
    bool next(std::string_view& element) {
        if (closed_) return false;
        skip_space();
        const std::size_t start = at_;
        skip_value();
        element = text_.substr(start, at_ - start);
        if (element.empty()) throw ArrayBroken{"empty array element"};
        skip_space();
        if (at_ >= text_.size()) throw ArrayBroken{"unterminated array"};
        if (text_[at_] == ']') {
            closed_ = true;
        } else if (text_[at_] != ',') {
            throw ArrayBroken{"missing ',' or ']' in array"};
        }
        ++at_;
        return true;
    }

  private:
    void skip_space() {
        while (at_ < text_.size() && is_space(text_[at_])) ++at_;
    }
    void skip_string() {
        ++at_;  // opening quote
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '\\') {
                ++at_;
            } else if (c == '"') {
                return;
            }
        }
        throw ArrayBroken{"unterminated string"};
    }
    void skip_value() {
        if (at_ >= text_.size()) return;
        const char first = text_[at_];
        if (first == '"') {
            skip_string();
            return;
        }
        if (first == '{' || first == '[') {
            int depth = 0;
            while (at_ < text_.size()) {
                const char c = text_[at_];
                if (c == '"') {
                    skip_string();
                    continue;
                }
                ++at_;
                if (c == '{' || c == '[') ++depth;
                if (c == '}' || c == ']') {
                    if (--depth == 0) return;
                }
            }
            throw ArrayBroken{"unterminated element"};
        }
        while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != ']' &&
               !is_space(text_[at_]))
            ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool closed_ = false;
};

// The numbers a record accepts: an integer, or a number with no fraction, within the range of
// the member's width.
bool read_number(const dom::element& value, JsonKind kind, std::int64_t& out, bool& real) {
    const std::int64_t low =
        kind == JsonKind::UNSIGNED ? 0 : std::numeric_limits<std::int32_t>::min();
    const std::int64_t high = kind == JsonKind::UNSIGNED ? std::numeric_limits<std::uint32_t>::max()
                                                         : std::numeric_limits<std::int32_t>::max();
    real = false;
    switch (value.type()) {
        case dom::element_type::INT64:
            out = value.get_int64().value_unsafe();
            break;
        case dom::element_type::DOUBLE: {
            const double number = value.get_double().value_unsafe();
            if (!(number >= static_cast<double>(low) && number <= static_cast<double>(high)) ||
                std::trunc(number) != number)
                return false;
            out = static_cast<std::int64_t>(number);
            real = true;
            break;
        }
        default:  // UINT64 lies above every 32-bit range; other types are no number
            return false;
    }
    return out >= low && out <= high;
}

// A JSON string literal of `text`.
void append_quoted(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (byte < 0x20) {
            out += "\\u00";
            out.push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 0xf]);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

}  // namespace

struct ElementParser::Buffers {
    simdjson::dom::parser parser;
    std::string padded;
};

ElementParser::ElementParser(const KeyEntry* keys, std::size_t count)
    : keys_(keys),
      count_(count),
      slots_(count),
      hints_(count + 1, -1),
      buffers_(std::make_unique<Buffers>()) {}

ElementParser::~ElementParser() = default;

int ElementParser::slot_of(std::string_view name, std::size_t position) {
    // the service writes every element's keys in the same order: the key found at this
    // position last time is tried first
    int& hint = hints_[std::min(position, count_)];
    if (hint >= 0 && keys_[hint].name == name) return hint;
    for (std::size_t i = 0; i < count_; ++i)
        if (keys_[i].name == name) {
            hint = static_cast<int>(i);
            return hint;
        }
    return -1;
}

ElementParser::Outcome ElementParser::parse(std::string_view element) {
    Buffers& buffers = *buffers_;
    buffers.padded.assign(element);
    buffers.padded.append(simdjson::SIMDJSON_PADDING, ' ');
    dom::element document;
    const simdjson::error_code failure =
        buffers.parser.parse(buffers.padded.data(), element.size(), false).get(document);
    if (failure != simdjson::SUCCESS) {
        error_ = simdjson::error_message(failure);
        return Outcome::NOT_JSON;
    }
    if (!document.is_object()) return Outcome::FAILS_CHECK;

    std::fill(slots_.begin(), slots_.end(), ParsedSlot{});
    unknown_.clear();
    std::size_t position = 0;
    for (const dom::key_value_pair field : dom::object(document)) {
        const int index = slot_of(field.key, position++);
        if (index < 0) {
            unknown_.push_back(unknown_.empty() ? '{' : ',');
            append_quoted(unknown_, field.key);
            unknown_.push_back(':');
            unknown_ += simdjson::minify(field.value);
            continue;
        }
        const dom::element& value = field.value;
        ParsedSlot& slot = slots_[static_cast<std::size_t>(index)];
        slot = ParsedSlot{};
        slot.present = true;
        switch (const JsonKind kind = keys_[index].kind) {
            case JsonKind::UNSIGNED:
            case JsonKind::INTEGER:
                slot.typed = read_number(value, kind, slot.number, slot.real);
                break;
            case JsonKind::STRING:
                slot.typed = value.is_string();
                if (slot.typed) slot.text = value.get_string().value_unsafe();
                break;
            case JsonKind::BOOLEAN:
                slot.typed = value.is_bool();
                if (slot.typed) slot.flag = value.get_bool().value_unsafe();
                break;
        }
    }
    if (!unknown_.empty()) unknown_.push_back('}');
    for (const ParsedSlot& slot : slots_)
        if (!slot.present) return Outcome::FAILS_CHECK;
    for (const ParsedSlot& slot : slots_)
        if (!slot.typed) return Outcome::FAILS_CHECK;
    return Outcome::PASS;
}

ArrayElements split_array(std::string_view body) {
    ArrayScanner scanner(body);
    if (!scanner.open()) {
        // not an array: the whole-document reader tells "not JSON" from "not an array"
        kiv::utils::parse_json(std::string(body));
        throw std::runtime_error("[JSON] BODY IS NOT AN ARRAY");
    }
    ArrayElements split;
    std::string_view element;
    try {
        while (scanner.next(element)) split.elements.push_back(element);
    } catch (const ArrayBroken& broken) {
        split.broken = broken.what;
    }
    return split;
}

void parse_failed(const std::string& what) {
    kiv::assert::fail(
        kiv::assert::with_location("include/utils/json", __LINE__, "[JSON] PARCE ERROR " + what));
}

void check_failed(const char* file, int line) {
    kiv::assert::check_boolean(false, file, line);
    throw std::logic_error("unreachable");
}

void settle(const std::vector<PieceOutcome>& pieces, const std::optional<std::string>& broken,
            const char* file, int line) {
    // the pieces are in array order, so the first piece that met text that is not JSON met the
    // first such element
    for (const PieceOutcome& piece : pieces)
        if (piece.not_json_at != SIZE_MAX) parse_failed(piece.not_json);
    if (broken) parse_failed(*broken);
    for (const PieceOutcome& piece : pieces)
        if (piece.fails_check) check_failed(file, line);
}

unsigned piece_count(std::size_t count, unsigned wanted) {
    if (wanted == 0) {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        wanted = std::min(cores, most_pieces);
        wanted =
            static_cast<unsigned>(std::min<std::size_t>(wanted, count / elements_per_piece + 1));
    }
    return std::max(
        1u, static_cast<unsigned>(std::min<std::size_t>(wanted, std::max<std::size_t>(count, 1))));
}

void run_pieces(std::size_t count, unsigned pieces,
                const std::function<void(std::size_t, std::size_t, unsigned)>& work) {
    std::vector<std::exception_ptr> failures(pieces);
    auto range = [count, pieces](unsigned piece) {
        return std::pair{count * piece / pieces, count * (piece + 1) / pieces};
    };
    auto run = [&](unsigned piece) noexcept {
        try {
            const auto [begin, end] = range(piece);
            work(begin, end, piece);
        } catch (...) {
            failures[piece] = std::current_exception();
        }
    };
    std::vector<std::jthread> threads;
    threads.reserve(pieces - 1);
    for (unsigned piece = 1; piece < pieces; ++piece) threads.emplace_back(run, piece);
    run(0);
    threads.clear();  // joins
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace kiv::format::detail

namespace kiv::format {

void prepare_reading() {
    // the same path as every element's parse: a parser's first allocation picks the
    // implementation
    simdjson::dom::parser parser;
    simdjson::dom::element ignored;
    if (parser.parse(simdjson::padded_string(std::string_view("[]"))).get(ignored) !=
        simdjson::SUCCESS)
        std::cerr << "[JSON] parser not ready" << std::endl;
}

}  // namespace kiv::format
